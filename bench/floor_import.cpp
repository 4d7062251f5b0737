#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "bare_sqlite.h"
#include "floors.h"
#include "support/text/iso_time.h"

namespace bench {
namespace {

constexpr std::string_view earliest = "14000101T000000";
constexpr std::string_view latest = "99991231T235959.999999";

template <class Value>
const Value& storable(const Value& value) {
    return value;
}

std::string storable(const boost::posix_time::ptime& time) {
    return lmg_util::to_iso_text(time);
}

class importer {
public:
    importer(bare_catalog& catalog, const landmarks& known) : catalog_(catalog), known_(known) {
        for (const std::string type : {"string", "integer", "decimal", "date_time"}) {
            value_tables_.push_back({prepare("SELECT id FROM metadata_" + type +
                                             "_table JOIN media_to_metadata_table ON id = metadata_id AND "
                                             "media_id = ? WHERE +description_id = ?"),
                                     prepare("INSERT INTO metadata_" + type + "_table VALUES (?, ?, ?)")});
        }
        for (const std::string kind : {"media_stack", "version_stack"}) {
            stack_kinds_.push_back(
                {prepare("INSERT INTO " + kind + "_sort_table VALUES (?, ?, ?)"),
                 prepare("SELECT stack_tag_id FROM " + kind + "_to_media_table WHERE media_id = ?"),
                 prepare(
                     "UPDATE " + kind +
                     "_sort_table SET search_date_begin = ?1, search_date_end = ?1 WHERE media_id = ?2")});
        }
    }

    void add(const photo& each) {
        const long long id = add_media(each);
        if (!each.taken.is_special()) {
            set_date(id, storable(each.taken));
        }
        for (const photo::value& value : each.values) {
            add_value(id, value);
        }
        for (const int keyword : each.keywords) {
            if (const long tag = known_.keywords[keyword]; find_link_(id, tag) == 0) {
                add_link_(id, tag);
                changed_tags_.insert(tag);
            }
        }
    }

    void stamp() {
        for (const long long id : changed_media_) {
            stamp_media_(catalog_.change_id(), id);
        }
        for (const long id : changed_tags_) {
            stamp_tag_(catalog_.change_id(), id);
        }
    }

private:
    struct value_table {
        statement find, insert;
    };

    struct stack_kind {
        statement add_sort_row, find_stack, set_sort_date;
    };

    statement prepare(const std::string& sql) const { return catalog_.prepare(sql); }

    long long add_media(const photo& each) {
        std::string lower = each.path;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        const std::string_view folder(lower.data(), lower.rfind('/') + 1);
        const std::string_view name = std::string_view(lower).substr(folder.size());
        if (find_volume_(known_.volume) == 0 || find_path_(name, folder, known_.volume) != 0) {
            throw std::runtime_error("cannot import " + each.path);
        }
        const long long id = changed_media_.emplace_back(catalog_.next_id());
        add_media_(id, each.path, folder, name, each.mime_type, known_.volume, earliest, latest);
        for (stack_kind& kind : stack_kinds_) {
            kind.add_sort_row(id, earliest, latest);
        }
        return id;
    }

    void set_date(long long id, const std::string& date) {
        set_date_(date, id);
        for (stack_kind& kind : stack_kinds_) {
            if (kind.find_stack(id) == 0) {
                kind.set_sort_date(date, id);
            }
        }
    }

    void add_value(long long media_id, const photo::value& value) {
        long long& description = descriptions_[value.identifier];
        description = description != 0 ? description : find_description_(value.identifier);
        value_table& table = value_tables_[value.content.index()];
        if (table.find(media_id, description) == 0) {
            const long long id = catalog_.next_id();
            std::visit([&](const auto& content) { table.insert(id, description, storable(content)); },
                       value.content);
            link_value_(media_id, id);
        }
    }

    bare_catalog& catalog_;
    const landmarks& known_;
    std::vector<value_table> value_tables_;
    std::vector<stack_kind> stack_kinds_;
    std::map<std::string_view, long long> descriptions_;
    std::vector<long long> changed_media_;
    std::set<long> changed_tags_;

    statement find_volume_ = prepare("SELECT id FROM volume_table WHERE id = ? AND type != 'no_drive'");
    statement find_path_ = prepare(
        "SELECT id FROM media_table WHERE filename_search_index = ? AND filepath_search_index = ? AND "
        "+volume_id = ?");
    statement add_media_ = prepare("INSERT INTO media_table VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?, 0)");
    statement set_date_ =
        prepare("UPDATE media_table SET search_date_begin = ?1, search_date_end = ?1 WHERE id = ?2");
    statement find_description_ = prepare("SELECT id FROM metadata_description_table WHERE identifier = ?");
    statement link_value_ = prepare("INSERT INTO media_to_metadata_table VALUES (?, ?)");
    statement find_link_ =
        prepare("SELECT media_id FROM tag_to_media_table WHERE media_id = ? AND tag_id = ?");
    statement add_link_ = prepare("INSERT INTO tag_to_media_table VALUES (?, ?, 0)");
    statement stamp_media_ = prepare("UPDATE media_table SET change_id = ? WHERE id = ?");
    statement stamp_tag_ = prepare("UPDATE tag_table SET change_id = ? WHERE id = ?");
};

}  // namespace

void floor_import(const std::string& folder, const landmarks& known, const std::vector<photo>& photos) {
    bare_catalog catalog(folder);
    importer importing(catalog, known);
    catalog.begin();
    for (const photo& each : photos) {
        importing.add(each);
    }
    importing.stamp();
    catalog.commit();
}

}  // namespace bench
