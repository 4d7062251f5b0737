/*
 * Defines the random edits that are made on a catalog and on its model side by side. An edit draws
 * its arguments from the model's state, then makes the same change through the library and in the
 * model. Where the model can refuse, it is asked before the library is called, and its answer
 * decides whether the call has to succeed or to throw. A result of false means that a refused call
 * was really tried, so the caller must roll back the transaction and restore the model. The table
 * at the end pairs the edits with their names.
 */
#include "random_editor.h"

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "catalog/model/media.h"
#include "catalog/model/stacks.h"
#include "catalog/model/volume.h"
#include "catalog/util/album_order.h"
#include "catalog/util/builtin_tags.h"

// Every random choice is a statement of its own: compilers differ in the order in which they evaluate
// arguments.

namespace fixtures {
namespace {

using ids = plain_catalog::ids;

// A small catalog, so that the operations keep meeting the same items.
constexpr std::size_t fewest_items = 12;
// Also serves as a draw count that no version stack can exceed, so raising the number of items
// elsewhere would break reorder_versions.
constexpr std::size_t most_items = 30;
constexpr std::size_t fewest_tags = 4;
constexpr std::size_t most_tags = 8;

// The keys come out ascending, so a given model and seed lead to the same picks.
template <class Map>
ids keys_of(const Map& map) {
    ids keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

/// 0 when there is none.
long any_of(const editor& e, const ids& pool) {
    // An empty pool uses up no random number. Callers treat 0 as nothing to do, so it must not be
    // a real id.
    return pool.empty() ? 0 : pool[e.chance.below(pool.size())];
}

// Needs at least one item, as callers use the result unchecked. delete_item sees to that by
// stopping at the lower limit.
long any_item(const editor& e) {
    return any_of(e, keys_of(e.model.items));
}

// Between one and four different ids, or fewer if the pool is smaller.
ids some_of(const editor& e, const ids& pool) {
    return e.chance.draw(pool, 1 + e.chance.below(4));
}

long any_tag(const editor& e, bool album) {
    ids pool = keys_of(e.model.tags);
    std::erase_if(pool, [&](long id) { return e.model.tags.at(id).is_album != album; });
    return any_of(e, pool);
}

/// For an operation that the model refuses. Most are left out, since each costs its whole transaction.
template <class Operation>
bool attempt_refused(const editor& e, const Operation& operation) {
    // Three times in four the call is skipped and the result is true, so the transaction carries
    // on as if nothing had been asked.
    if (!e.chance.one_in(4)) {
        return true;
    }
    // A call that fails to throw is reported here, and the result is still false, so that its
    // effects are rolled back.
    EXPECT_THROW(operation(), std::logic_error);
    return false;
}

bool create_items(const editor& e) {
    const long volume = kest::get_all_volumes(e.handle).front().id;
    for (int added = 0; added < 2 && e.model.items.size() < most_items; ++added) {
        // The path is named after the largest id present. As long as new ids are larger than that,
        // two items cannot share a path: the item at "/after 20" has an id above 20, and while it
        // exists the next path is named after that id or a later one.
        const long newest = e.model.items.empty() ? 0 : e.model.items.rbegin()->first;
        const long id = kest::create_media(e.handle, volume, "/after " + std::to_string(newest), "").get_id();
        e.model.items[id] = {};
    }
    return true;
}

// Deletes above the lower limit only, so 13 items can become 12 but no fewer.
bool delete_item(const editor& e) {
    if (e.model.items.size() > fewest_items) {
        const long id = any_item(e);
        kest::load_media(e.handle, id).remove(/*remove_references=*/true);
        e.model.remove_item(id);
    }
    return true;
}

bool set_date(const editor& e) {
    const long member = any_item(e);
    const auto& kind = e.chance.one_in(2) ? e.model.media_stacks : e.model.version_stacks;
    // Half of the time the date goes to the top item of a stack instead. An item without a stack
    // of the chosen kind stands for itself.
    const long id = e.chance.one_in(2) ? member : plain_catalog::members_with(kind, member).front();
    const auto year = static_cast<int>(1990 + e.chance.below(30));
    const std::string now = std::to_string(year);
    const std::string next = std::to_string(year + 1);
    // The stored range that is expected for each precision, from the exact time through day, month
    // and year to no known date. The index is cast to kest::date_precision below, so the order
    // must match that enumeration. On 31 December the day, month and year end at the same moment:
    // for 1999 the day is "19991231T000000|20000101T000000".
    const std::string by_precision[] = {
        now + "1231T120000|" + now + "1231T120000",
        now + "1231T000000|" + next + "0101T000000",
        now + "1201T000000|" + next + "0101T000000",
        now + "0101T000000|" + next + "0101T000000",
        plain_catalog::item().dates,
    };
    const std::size_t precision = e.chance.below(std::size(by_precision));
    const boost::posix_time::ptime noon(boost::gregorian::date(year, 12, 31),
                                        boost::posix_time::time_duration(12, 0, 0));
    kest::load_media(e.handle, id).set_date({noon, static_cast<kest::date_precision>(precision)});
    // Just this one item changes in the model, even if it was picked as the top of a stack.
    e.model.items.at(id).dates = by_precision[precision];
    return true;
}

bool create_tag(const editor& e) {
    if (e.model.tags.size() < most_tags) {
        // Braces evaluate their elements from left to right, so these three draws have a fixed
        // order, unlike the arguments of a call.
        const plain_catalog::tag tag{"new", e.chance.one_in(2), e.chance.one_in(2), e.chance.one_in(2)};
        const kest::tag_type_t type{"any", tag.is_album,          true,
                                    false, tag.takes_media_stack, tag.takes_version_stack};
        const auto parent = kest_util::create_or_load_ns(e.handle, "random_ns");
        e.model.tags[kest::create_tag_in_namespace(parent, tag.name, type).get_id()] = tag;
    }
    return true;
}

bool rename_tag(const editor& e) {
    if (const long id = any_of(e, keys_of(e.model.tags))) {
        // With a hundred possible names, tags can come to share one, or get the name that they
        // already have, which counts as no change.
        const std::string name = "tag " + std::to_string(e.chance.below(100));
        kest::get_tag(e.handle, id).set_name(name);
        e.model.tags.at(id).name = name;
    }
    return true;
}

bool delete_tag(const editor& e) {
    // The size is tested first, so no random number is used up when there are too few tags.
    if (e.model.tags.size() > fewest_tags && e.chance.one_in(3)) {
        const long id = any_of(e, keys_of(e.model.tags));
        kest::get_tag(e.handle, id).remove(/*remove_references=*/true);
        e.model.tags.erase(id);
    }
    return true;
}

bool tag_item(const editor& e) {
    const long id = any_item(e);
    if (const long keyword = any_tag(e, /*album=*/false)) {
        // The library is given the single item; set_tagged works out which stack members must
        // follow it.
        kest::get_tag(e.handle, keyword).add_media(id);
        e.model.set_tagged(keyword, id, true);
    }
    return true;
}

bool untag_item(const editor& e) {
    const long keyword = any_tag(e, /*album=*/false);
    // Picks among the items that carry the tag. No keyword, or one without items, gives 0 and ends
    // the edit.
    if (const long id = keyword != 0 ? any_of(e, e.model.tags.at(keyword).media) : 0) {
        kest::get_tag(e.handle, keyword).remove_media(id);
        e.model.set_tagged(keyword, id, false);
    }
    return true;
}

/// Runs the edit on some album with some items, which mostly are in it when `Inside` is set.
template <bool (*Edit)(const editor&, const kest::tag&, const ids&), bool Inside>
bool on_album(const editor& e) {
    const long album = any_tag(e, /*album=*/true);
    if (album == 0) {
        return true;
    }
    const ids& present = e.model.tags.at(album).media;
    // Three times in four the items come from the album itself, provided that it has some. The
    // remaining draws let edits meet items that the album may lack.
    const bool inside = Inside && !present.empty() && !e.chance.one_in(4);
    return Edit(e, kest::get_tag(e.handle, album), some_of(e, inside ? present : keys_of(e.model.items)));
}

// The list is stored as it is, without completing stacks. An album can therefore hold part of a
// stack until one of the block edits completes it.
bool set_order(const editor& e, const kest::tag& album, const ids& list) {
    album.set_media_order(list);
    e.model.tags.at(album.get_id()).media = list;
    return true;
}

bool append_to_album(const editor& e, const kest::tag& album, const ids& list) {
    kest_util::append_album_media(album, list);
    e.model.append_to_album(album.get_id(), list);
    return true;
}

// The model decides first, and a refusal leaves it unchanged. The real call is wrapped so that it
// can be run either as a success or as an expected failure.
bool reorder_album(const editor& e, const kest::tag& album, const ids& list) {
    const auto reorder = [&] { kest_util::reorder_album_media(album, list); };
    if (!e.model.reorder_album(album.get_id(), list)) {
        return attempt_refused(e, reorder);
    }
    reorder();
    return true;
}

// The first item drawn is the anchor and the last is the one inserted. When one item was drawn, it
// is both.
bool insert_in_album(const editor& e, const kest::tag& album, const ids& list) {
    kest_util::insert_album_media_after(album, list.front(), list.back());
    e.model.insert_in_album(album.get_id(), list.front(), list.back());
    return true;
}

bool remove_from_album(const editor& e, const kest::tag& album, const ids& list) {
    kest_util::remove_album_media(album, {list.front()});
    e.model.remove_from_album(album.get_id(), {list.front()});
    return true;
}

/// Mostly a list that the stack may take; 0 stands for a new stack.
ids members_for(const editor& e, long stack_id) {
    ids pool = keys_of(e.model.items);
    // One list in five is drawn from all items, without completing version stacks, which makes
    // refusals likely.
    if (e.chance.one_in(5)) {
        return some_of(e, pool);
    }
    std::erase_if(pool, [&](long id) {
        const long holder = plain_catalog::stack_of(e.model.media_stacks, id);
        return holder != 0 && holder != stack_id;
    });
    // The list can still be refused: a single item without versions is too short for a stack.
    return e.model.with_versions(some_of(e, pool));
}

bool stack_items(const editor& e) {
    const ids members = members_for(e, 0);
    const auto create = [&] { return kest::create_media_stack(e.handle, members); };
    if (!e.model.can_stack(0, members)) {
        return attempt_refused(e, create);
    }
    // The new stack's id comes from the library, so the model can record it only after the call.
    e.model.media_stacks[create().get_id()] = members;
    return true;
}

bool restack(const editor& e) {
    if (const long id = any_of(e, keys_of(e.model.media_stacks))) {
        // Passing the stack's own id lets its present members be drawn again. Members that are not
        // drawn drop out of the stack.
        const ids members = members_for(e, id);
        const auto replace = [&] { kest::get_media_stack(e.handle, id).replace_media(members); };
        if (!e.model.can_stack(id, members)) {
            return attempt_refused(e, replace);
        }
        replace();
        e.model.media_stacks.at(id) = members;
    }
    return true;
}

bool unstack(const editor& e) {
    // Leaves at least two stacks standing for the other edits to work on.
    if (e.model.media_stacks.size() > 2) {
        const long id = any_of(e, keys_of(e.model.media_stacks));
        kest::get_media_stack(e.handle, id).remove();
        e.model.media_stacks.erase(id);
    }
    return true;
}

// Gives one picture several versions in a row. The parent is drawn anew for each child from the
// growing version stack, so versions of versions arise as well.
bool create_versions(const editor& e) {
    ids pool = keys_of(e.model.items);
    if (!e.chance.one_in(5)) {
        std::erase_if(pool, [&](long id) { return !e.model.can_become_version(id); });
    }
    const long picture = any_item(e);
    for (const long child : some_of(e, pool)) {
        const long parent = any_of(e, plain_catalog::members_with(e.model.version_stacks, picture));
        const auto create = [&] { return kest::create_version(e.handle, child, parent); };
        // Asked again for each child, because earlier rounds change the answer. With picture 4 and
        // the children 7 and 4, item 7 becomes a version of 4, which puts 4 into a stack and bars
        // it from becoming a child.
        if (!e.model.can_become_version(child)) {
            if (!attempt_refused(e, create)) {
                // Children added in earlier rounds stay in the model here; the caller's rollback
                // has to undo them too.
                return false;
            }
        } else if (child != parent) {
            e.model.add_version(create().get_id(), child, parent);
        }
    }
    return true;
}

bool reorder_versions(const editor& e) {
    if (const long id = any_of(e, keys_of(e.model.version_stacks))) {
        // The count is at least the size of the stack, so the draw returns all members, shuffled.
        const ids order = e.chance.draw(e.model.version_stacks.at(id), most_items);
        kest::get_version_stack(e.handle, id).reorder_media(order);
        e.model.reorder_versions(id, order);
    }
    return true;
}

bool remove_version(const editor& e) {
    if (const long id = any_of(e, keys_of(e.model.version_stacks))) {
        // Half of the draws take any item, which often is not in this stack and then leads to a
        // refusal.
        const long member = e.chance.one_in(2) ? any_item(e) : any_of(e, e.model.version_stacks.at(id));
        const auto remove = [&] { kest::get_version_stack(e.handle, id).remove_media(member); };
        // The model is changed by this very call when it agrees, so the real removal must follow.
        if (!e.model.remove_version(id, member)) {
            return attempt_refused(e, remove);
        }
        remove();
    }
    return true;
}

bool dissolve_versions(const editor& e) {
    // Keeps at least one version stack, and goes ahead just one time in three.
    if (e.model.version_stacks.size() > 1 && e.chance.one_in(3)) {
        const long id = any_of(e, keys_of(e.model.version_stacks));
        kest::get_version_stack(e.handle, id).remove();
        e.model.dissolve_versions(id);
    }
    return true;
}

}  // namespace

ids dice::draw(ids pool, std::size_t count) {
    ids drawn;
    while (drawn.size() < count && !pool.empty()) {
        drawn.push_back(pool[below(pool.size())]);
        // Removing the drawn id from the pool prevents repeats. The pool is a copy, so the
        // caller's list is untouched.
        std::erase(pool, drawn.back());
    }
    return drawn;
}

// The position in this list is what the dice choose, so adding, removing or moving an entry
// changes the sequence that a seed stands for. The names are also the keys under which the test
// counts what happened.
const std::vector<random_edit>& random_edits() {
    static const std::vector<random_edit> edits{
        {"create items", create_items},
        {"delete item", delete_item},
        {"set date", set_date},
        {"create tag", create_tag},
        {"rename tag", rename_tag},
        {"delete tag", delete_tag},
        {"tag item", tag_item},
        {"untag item", untag_item},
        {"set order", on_album<set_order, false>},
        {"append to album", on_album<append_to_album, false>},
        {"reorder album", on_album<reorder_album, true>},
        {"insert in album", on_album<insert_in_album, true>},
        {"remove from album", on_album<remove_from_album, true>},
        {"stack items", stack_items},
        {"restack", restack},
        {"unstack", unstack},
        {"create versions", create_versions},
        {"reorder versions", reorder_versions},
        {"remove version", remove_version},
        {"dissolve versions", dissolve_versions},
    };
    return edits;
}

}  // namespace fixtures
