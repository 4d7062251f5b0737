#include "catalog_rules.h"

#include <algorithm>

namespace fixtures {
namespace {

using ids = plain_catalog::ids;
using std::to_string;

std::string gaps_in(const std::string& rows_from, const std::string& owner) {
    return "SELECT " + owner + " AS id FROM " + rows_from +
           " GROUP BY 1 HAVING MIN(media_index) != 0 OR MAX(media_index) != COUNT(*) - 1"
           " OR COUNT(DISTINCT media_index) != COUNT(*)";
}

std::string wrong_sort_dates(const std::string& kind) {
    return "SELECT m.id FROM media_table m LEFT JOIN " + kind +
           "_sort_table s ON s.media_id = m.id LEFT JOIN " + kind +
           "_to_media_table own ON own.media_id = m.id LEFT JOIN " + kind +
           "_to_media_table top ON top.stack_tag_id = own.stack_tag_id AND top.media_index = 0"
           " JOIN media_table source ON source.id = ifnull(top.media_id, m.id)"
           " WHERE s.search_date_begin IS NOT source.search_date_begin"
           " OR s.search_date_end IS NOT source.search_date_end";
}

std::string too_small(const std::string& type_name, const std::string& members) {
    return "SELECT id FROM tag_table WHERE type_name = '" + type_name + "' AND (SELECT COUNT(*) FROM " +
           members + " WHERE stack_tag_id = id) < 2";
}

struct rule {
    std::string name;
    std::string offenders;
};

std::vector<rule> all_rules() {
    return {
        {"albums have no gaps",
         gaps_in("tag_to_media_table JOIN tag_table t ON t.id = tag_id AND media_is_ordered", "tag_id")},
        {"media stacks have no gaps", gaps_in("media_stack_to_media_table", "stack_tag_id")},
        {"version stacks have no gaps", gaps_in("version_stack_to_media_table", "stack_tag_id")},
        {"a media stack has two members", too_small("stack", "media_stack_to_media_table")},
        {"a version stack has two members", too_small("version_stack", "version_stack_to_media_table")},
        {"versions stand together and in order in their media stack",
         "SELECT v.stack_tag_id AS id FROM version_stack_to_media_table v"
         " LEFT JOIN media_stack_to_media_table s USING (media_id) GROUP BY 1"
         " HAVING COUNT(DISTINCT ifnull(s.stack_tag_id || ' ' || (s.media_index - v.media_index), '')) > 1"},
        {"a version is made from a member of its stack",
         "SELECT media_id AS id FROM version_stack_to_media_table v WHERE parent_id != 0 AND parent_id NOT IN"
         " (SELECT media_id FROM version_stack_to_media_table WHERE stack_tag_id = v.stack_tag_id)"},
        {"items sort by the top of their media stack", wrong_sort_dates("media_stack")},
        {"items sort by the top of their version stack", wrong_sort_dates("version_stack")},
        {"no row points at something deleted", "SELECT \"table\" AS id FROM pragma_foreign_key_check"},
        {"siblings have places of their own",
         "SELECT parent_id AS id FROM tag_table GROUP BY parent_id, sibling_index HAVING COUNT(*) > 1"},
    };
}

rows sorted(rows list) {
    std::sort(list.begin(), list.end());
    return list;
}

bool carries(const plain_catalog& model, long tag_id, long id) {
    const auto tag = model.tags.find(tag_id);
    return tag != model.tags.end() && std::count(tag->second.media.begin(), tag->second.media.end(), id) != 0;
}

/// Merely losing a deleted tag is no change.
bool item_changed(const plain_catalog& before, const plain_catalog& after, long id) {
    const auto stack_changed = [&](plain_catalog::stacks plain_catalog::*kind) {
        return plain_catalog::members_with(before.*kind, id) != plain_catalog::members_with(after.*kind, id);
    };
    const auto link_changed = [&](const auto& tag) {
        return carries(before, tag.first, id) != carries(after, tag.first, id);
    };
    return !before.items.contains(id) || before.items.at(id).dates != after.items.at(id).dates ||
           stack_changed(&plain_catalog::media_stacks) || stack_changed(&plain_catalog::version_stacks) ||
           std::any_of(after.tags.begin(), after.tags.end(), link_changed);
}

/// Losing a deleted item changes an album, but not a keyword.
bool tag_changed(const plain_catalog& before, const plain_catalog& after, long id) {
    if (!before.tags.contains(id)) {
        return true;
    }
    plain_catalog::tag former = before.tags.at(id);
    std::erase_if(former.media, [&](long item) { return !former.is_album && !after.items.contains(item); });
    return former.name != after.tags.at(id).name || former.media != after.tags.at(id).media;
}

}  // namespace

rows broken_rules(const std::string& path) {
    std::string statements;
    for (const rule& each : all_rules()) {
        statements += "SELECT '" + each.name + "', id FROM (" + each.offenders + ");";
    }
    return run_sql(path, statements);
}

rows stored_contents(const std::string& path) {
    return sorted(
        run_sql(path,
                "SELECT 'item', id, search_date_begin, search_date_end FROM media_table;"
                "SELECT 'tag', id, name FROM tag_table WHERE can_tag_media;"
                "SELECT 'link', tag_id, media_index, media_id FROM tag_to_media_table;"
                "SELECT 'stacked', stack_tag_id, media_index, media_id FROM media_stack_to_media_table;"
                "SELECT 'version', stack_tag_id, media_index, media_id, parent_id FROM "
                "version_stack_to_media_table"));
}

rows contents_of(const plain_catalog& model) {
    rows contents;
    const auto add_member = [&](const std::string& kind, long owner, std::size_t place,
                                long id) -> std::string& {
        return contents.emplace_back(kind + "|" + to_string(owner) + "|" + to_string(place) + "|" +
                                     to_string(id));
    };
    for (const auto& [id, item] : model.items) {
        contents.push_back("item|" + to_string(id) + "|" + item.dates);
    }
    for (const auto& [id, tag] : model.tags) {
        contents.push_back("tag|" + to_string(id) + "|" + tag.name);
        for (std::size_t place = 0; place < tag.media.size(); ++place) {
            add_member("link", id, tag.is_album ? place : 0, tag.media[place]);
        }
    }
    for (const auto& [id, members] : model.media_stacks) {
        for (std::size_t place = 0; place < members.size(); ++place) {
            add_member("stacked", id, place, members[place]);
        }
    }
    for (const auto& [id, members] : model.version_stacks) {
        for (std::size_t place = 0; place < members.size(); ++place) {
            add_member("version", id, place, members[place]) +=
                "|" + to_string(model.items.at(members[place]).made_from);
        }
    }
    return sorted(contents);
}

ids changed_between(const plain_catalog& before, const plain_catalog& after) {
    ids changed;
    for (const auto& [id, item] : after.items) {
        if (item_changed(before, after, id)) {
            changed.push_back(id);
        }
    }
    for (const auto& [id, tag] : after.tags) {
        if (tag_changed(before, after, id)) {
            changed.push_back(id);
        }
    }
    for (const auto kind : {&plain_catalog::media_stacks, &plain_catalog::version_stacks}) {
        for (const auto& [id, members] : after.*kind) {
            if (!(before.*kind).contains(id) || (before.*kind).at(id) != members) {
                changed.push_back(id);
            }
        }
    }
    return changed;
}

}  // namespace fixtures
