#pragma once

#include <map>
#include <string>
#include <vector>

namespace fixtures {

/// What a catalog should hold, kept in the simplest way that works: the model that random operations are
/// checked against. It calls nothing of the library, which only supplies the ids of new things.
/// An operation that returns false is one that the catalog must refuse.
struct plain_catalog {
    using ids = std::vector<long>;
    using stacks = std::map<long, ids>;  ///< the members from the top down, by the stack's id

    struct item {
        std::string dates = "14000101T000000|99991231T235959.999999";
        long made_from = 0;

        bool operator==(const item&) const = default;
    };

    struct tag {
        std::string name;
        bool is_album = false;
        bool takes_media_stack = false;
        bool takes_version_stack = false;
        ids media{};  ///< ascending, unless it is an album

        bool operator==(const tag&) const = default;
    };

    std::map<long, item> items;
    std::map<long, tag> tags;
    stacks media_stacks;
    stacks version_stacks;

    bool operator==(const plain_catalog&) const = default;

    /// The id of the stack that holds the item, or 0.
    static long stack_of(const stacks& kind, long id);

    /// The members of that stack, or the item alone.
    static ids members_with(const stacks& kind, long id);

    /// The items with their version stacks, whole and in order, and each once.
    ids with_versions(const ids& list) const;

    void set_tagged(long tag_id, long id, bool tagged);

    void append_to_album(long album, const ids& list);
    bool reorder_album(long album, const ids& list);
    void insert_in_album(long album, long anchor, long id);
    void remove_from_album(long album, const ids& list);

    bool can_stack(long stack_id, const ids& members) const;
    bool can_become_version(long child) const;
    void add_version(long stack_id, long child, long parent);
    void reorder_versions(long stack_id, const ids& order);
    bool remove_version(long stack_id, long id);
    void dissolve_versions(long stack_id);

    void remove_item(long id);

private:
    /// What moves through an album as one.
    ids block_of(long id) const;
    std::vector<ids> blocks_of(const ids& list) const;

    void gather_in_media_stack(long member, const ids& run);
};

}  // namespace fixtures
