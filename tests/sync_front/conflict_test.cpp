#include "catalog/model/media.h"
#include "catalog/model/stacks.h"
#include "catalog/util/metadata.h"
#include "support/text/iso_time.h"
#include "sync_front/front_test.h"

namespace {

using enum kest::metadata_type;
using lmg_util::from_iso_text;
using std::to_string;

std::string document(const std::string& conflicts, const std::string& deletions) {
    return "<ManualConflictResolution><Conflicts>" + conflicts + "</Conflicts><Deletions>" + deletions +
           "</Deletions></ManualConflictResolution>";
}

std::string element(const std::string& kind, int id, int top, const std::string& content) {
    const std::string name = kind + to_string(id);
    return "<" + name + "><kestid value = \"" + to_string(id) + "\" tosvalue = \"" + to_string(top) + "\"/>" +
           content + "</" + name + ">";
}

std::string local(const std::string& label, const std::string& date = "", const std::string& time = "",
                  const std::string& size = "", const std::string& pixels = "") {
    return "<localdata><locallabel value = \"" + label + "\"/><localdate value = \"" + date +
           "\"/><localtime value = \"" + time + "\"/><localfilesize value = \"" + size +
           "\"/><localpixel value = \"" + pixels + "\"/></localdata>";
}

class Conflicts : public fixtures::front_test {
protected:
    struct value {
        const char* identifier;
        kest::metadata_type type;
        dbl::entry_data content;
    };

    int add_photo(const std::string& name, const std::vector<value>& values = {}) {
        return commit([&] {
            const long id =
                kest::create_media(handle(), volume_id(), "/photos/" + name, "image/jpeg").get_id();
            for (const value& item : values) {
                kest_util::create_media(handle(), item.identifier, item.type, id, item.content);
            }
            return static_cast<int>(id);
        });
    }

    std::string describe(const std::vector<int>& conflicts, const std::vector<int>& deletions) const {
        std::string xml = "replaced";
        EXPECT_EQ(
            KOVA::GetManualConflictResolutionXML(conflicts, deletions, xml, sandbox_.path("önline/"), ""),
            KOVA::no_error);
        return xml;
    }
};

TEST_F(Conflicts, ShowBothSidesAndDeletionsTheLocalOne) {
    const int id = add_photo(
        "R&D.jpg", {{"lmg:FileDate", date_time_type, from_iso_text("19991231T235959")},
                    {"lmg:LastVandrelModifiedTime", date_time_type, from_iso_text("20080305T070409.750000")},
                    {"lmg:FileSize", integer_type, 1234567},
                    {"tiff:ImageWidth", integer_type, 1600},
                    {"tiff:ImageHeight", integer_type, 1200}});
    fixtures::write_file(sandbox_.path("önline/" + to_string(id) + "/online.xml"), "<a>\r\n&\r</a>\n");
    const std::string data = local("R&amp;D.jpg", "5/3/2008", "7:4:9", "1234567", "1600x1200");
    const std::string conflict = element("Conflict", id, id, data + "<a>\n&\r</a>\n");
    const long before = change_id();

    EXPECT_EQ(describe({id, id}, {id}), document(conflict + conflict, element("Delete", id, id, data)));
    EXPECT_EQ(describe({}, {}), document("", ""));
    EXPECT_EQ(change_id(), before);
}

TEST_F(Conflicts, AnUnknownItemHasOnlyItsOnlineSide) {
    fixtures::write_file(sandbox_.path("önline/-7/online.xml"), "<online/>");
    EXPECT_EQ(describe({-7, 999}, {-7, 999}),
              document(element("Conflict", -7, -7, "<online/>") + element("Conflict", 999, 999, ""), ""));
}

TEST_F(Conflicts, TheTopOfAVersionStackStandsForItsMembers) {
    const int original = add_photo("original.jpg");
    const int edit = add_photo("edit.jpg");
    commit([&] { kest::create_version(handle(), edit, original); });
    fixtures::write_file(sandbox_.path("önline/" + to_string(original) + "/online.xml"), "<own/>");
    EXPECT_EQ(describe({original}, {original}),
              document(element("Conflict", original, edit, local("edit.jpg") + "<own/>"),
                       element("Delete", original, edit, local("edit.jpg"))));

    sql("DELETE FROM tag_table WHERE type_name = 'version_stack'");
    EXPECT_EQ(describe({}, {original}),
              document("", element("Delete", original, original, local("original.jpg"))));
}

TEST_F(Conflicts, AValueThatIsMissingOrUnusableIsEmpty) {
    const std::pair<std::vector<value>, std::string> cases[] = {
        {{}, local("a")},
        {{{"lmg:LastVandrelModifiedTime", string_type, "today"},
          {"lmg:FileDate", date_time_type, from_iso_text("19991231T235959")}},
         local("b", "31/12/1999", "23:59:59")},
        {{{"lmg:FileDate", date_time_type, from_iso_text("+infinity")}}, local("c")},
        {{{"lmg:FileSize", integer_type, 1LL << 31}, {"tiff:ImageWidth", integer_type, 4}}, local("d")},
        {{{"tiff:ImageWidth", integer_type, 0}, {"tiff:ImageHeight", integer_type, 3}}, local("e")},
        {{{"tiff:ImageWidth", integer_type, 4}, {"tiff:ImageHeight", integer_type, (1LL << 32) + 3}},
         local("f")},
    };
    std::string name = "a";
    for (const auto& [values, expected] : cases) {
        const int id = add_photo(name, values);
        EXPECT_EQ(describe({}, {id}), document("", element("Delete", id, id, expected)));
        ++name.front();
    }
}

TEST_F(Conflicts, ADamagedValueIsEmptyButADamagedTableFailsTheCall) {
    const int id = add_photo("a", {{"lmg:FileDate", date_time_type, from_iso_text("19991231T235959")},
                                   {"lmg:FileSize", integer_type, 7}});
    sql("UPDATE metadata_description_table SET data_type = 'unknown' WHERE identifier = 'lmg:FileSize'");
    for (const std::string date : {"soon", "19991331T000000"}) {
        sql("UPDATE metadata_date_time_table SET value = '" + date + "'");
        EXPECT_EQ(describe({}, {id}), document("", element("Delete", id, id, local("a")))) << date;
    }

    sql("ALTER TABLE media_table ADD COLUMN surplus");
    std::string xml;
    EXPECT_EQ(KOVA::GetManualConflictResolutionXML({}, {id}, xml, "", ""), KOVA::unknown_error);
    EXPECT_EQ(xml, "<ManualConflictResolution><Conflicts>");
}

}  // namespace
