/*
 * Exercises how volumes are stored in a catalog and how their root paths turn a relative file name
 * into a full one. The fixture supplies an open catalog; each test adds volumes inside commit or
 * abandon, then compares the rows read with plain SQL against what the catalog's functions answer
 * through the handle. Roots come from two sources, the drive path stored with a builtin drive and
 * roots set by the host for an id, and full_path shows which one is in force. Reopening the
 * catalog, or rolling a transaction back, separates what is stored from what is merely held in
 * memory.
 */
#include "catalog/model/volume.h"

#include "catalog/model/volume_paths.h"
#include "catalog/store/errors.h"
#include "fixtures/catalog/catalog_test.h"

namespace {

using fixtures::rows;
using enum kest::volume_type;

class Volumes : public fixtures::catalog_test {
protected:
    // The serial is the name of the kind followed by the root, so a builtin drive at D: gets
    // "builtin_driveD:". Two volumes of one kind therefore need different roots if a test is to
    // tell them apart by serial.
    kest::volume add(kest::volume_type type, const std::string& root = {}) {
        return kest::add_volume(handle(), {kest::volume_type_to_string(type) + root, "text", type, root});
    }

    std::string full_path(long id) const { return kest::volume_full_path(handle(), id, "/a.jpg"); }
};

TEST_F(Volumes, AreStoredWithTheNameOfTheirKindAndFoundAgain) {
    const kest::volume disk = commit([&] {
        for (const kest::volume_type type : {removable_drive, readonly_drive, network_drive, no_drive}) {
            add(type);
        }
        return add(builtin_drive, "D:");
    });
    // The first row was not added by this test: a new catalog already holds its database relative
    // volume, which makes six rows out of five additions.
    EXPECT_EQ(sql("SELECT type FROM volume_table ORDER BY id"),
              (rows{"database_relative_drive", "removable_drive", "readonly_drive", "network_drive",
                    "no_drive", "builtin_drive"}));
    EXPECT_EQ(kest::get_volume(handle(), disk.id), disk);
    EXPECT_EQ(kest::get_volume_by_serial(handle(), disk.serial), disk);
    EXPECT_EQ(kest::get_volume_by_drive_path(handle(), "D:"), disk);
    EXPECT_EQ(kest::get_all_volumes(handle()).size(), 6U);
    EXPECT_TRUE(kest::volume_serial_exists(handle(), disk.serial));
    EXPECT_FALSE(kest::volume_serial_exists(handle(), "unknown"));
    EXPECT_TRUE(kest::volume_drive_path_exists(handle(), "D:"));
    // Drive paths are compared with regard to case, so "d:" does not find "D:".
    EXPECT_FALSE(kest::volume_drive_path_exists(handle(), "d:"));
    // Four of the six volumes have no entry here; the two that do are the database relative one
    // and the drive at D:.
    EXPECT_EQ(kest::get_volume_root_paths(handle()).size(), 2U);
}

TEST_F(Volumes, TheDrivePathMustSuitTheKind) {
    abandon([&] {
        EXPECT_THROW_TEXT(add(builtin_drive), std::logic_error,
                          "If a builtin drive is being added, a drive path must be specified.");
        EXPECT_THROW_TEXT(add(network_drive, "//server"), std::logic_error,
                          "A path may only be specified for a builtin drive or a 'no drive' drive.");
        // The cast yields a value outside the six named kinds, which has to be refused rather than
        // stored.
        EXPECT_THROW_TEXT(add(kest::volume_type{6}), std::logic_error,
                          "An unrecognized volume type was encountered");
    });
}

TEST_F(Volumes, TheDatabaseRelativeOneIsNeitherAddedNorChanged) {
    constexpr const char* unchangeable = "Cannot change a 'database relative drive'.";
    abandon([&] {
        EXPECT_THROW_TEXT(add(database_relative_drive), std::logic_error,
                          "Only one 'database relative drive' may be present.");
        // Both directions are refused: here an ordinary volume would become the database relative
        // one, below the database relative one would become something else. The volume is added
        // first so that the update has a real id to work on.
        EXPECT_THROW_TEXT(
            kest::update_volume(handle(), {.type = database_relative_drive, .id = add(no_drive).id}),
            std::logic_error, unchangeable);
        EXPECT_THROW_TEXT(kest::update_volume(handle(), {.type = removable_drive, .id = volume_id()}),
                          std::logic_error, unchangeable);
    });
}

TEST_F(Volumes, AFullPathStartsWithTheStoredRootOrTheCatalogsFolder) {
    kest::volume disk = commit([&] { return add(builtin_drive, "D:"); });
    const long card = commit([&] { return add(removable_drive).id; });
    // Opening the catalog again makes the roots come from the stored rows, not from what the
    // additions left in memory.
    reopen();
    EXPECT_EQ(full_path(volume_id()), sandbox_.path("a.jpg"));
    EXPECT_EQ(full_path(disk.id), "D:/a.jpg");
    // A removable drive has no stored root, so the name comes back with nothing put before it.
    EXPECT_EQ(full_path(card), "/a.jpg");

    disk.drive_path_if_builtin = "E:";
    // The new root has to take effect at once, without another reopen.
    commit([&] { kest::update_volume(handle(), disk); });
    EXPECT_EQ(full_path(disk.id), "E:/a.jpg");
}

// No volume with id 77 is stored, so a root can be held for an id that has no row. Setting an
// empty root is ignored and F: stays; clearing keeps the entry but empties it; removing takes the
// entry away as well.
TEST_F(Volumes, TheHostSetsClearsAndRemovesARoot) {
    constexpr long card = 77;
    kest::set_volume_root_path(handle(), card, "F:");
    kest::set_volume_root_path(handle(), card, "");
    EXPECT_EQ(full_path(card), "F:/a.jpg");
    const auto& roots_before = kest::get_volume_root_paths(handle());
    kest::clear_volume_root_path(handle(), card);
    // A result taken before the clear still says F:, so a change of roots must not reach into what
    // a caller already holds.
    EXPECT_EQ(roots_before.at(card), "F:");
    EXPECT_EQ(full_path(card), "/a.jpg");
    EXPECT_TRUE(kest::has_volume_root_path(handle(), card));
    kest::remove_volume_root_path(handle(), card);
    EXPECT_EQ(kest::get_volume_root_path(handle(), card), "");
    EXPECT_FALSE(kest::has_volume_root_path(handle(), card));
}

// Roots are changed in the same transaction as the new media, and both media must still carry the
// stamp of that commit afterwards.
TEST_F(Volumes, ChangingARootDoesNotCostChangedMediaTheirStamp) {
    const fixtures::ids added = commit([&] {
        fixtures::ids media = add_media(2);
        kest::set_volume_root_path(handle(), 77, "F:");
        kest::clear_volume_root_path(handle(), 77);
        kest::remove_volume_root_path(handle(), 77);
        return media;
    });
    EXPECT_EQ(stamped_media(), added);
}

TEST_F(Volumes, ARollbackTakesBackTheRootsSetInsideIt) {
    kest::volume disk = commit([&] { return add(builtin_drive, "D:"); });
    kest::set_volume_root_path(handle(), 77, "F:");
    long undone = 0;
    abandon([&] {
        disk.drive_path_if_builtin = "E:";
        kest::update_volume(handle(), disk);
        undone = add(builtin_drive, "G:").id;
        kest::set_volume_root_path(handle(), 77, "H:");
        // Reads the roots while the undone rows are still visible, so the rollback must also
        // discard what this call picked up.
        kest::load_volume_root_paths(handle());
    });
    EXPECT_EQ(full_path(disk.id), "D:/a.jpg");
    // The id outlives the volume it was given to; with the row gone, no root is left for it.
    EXPECT_EQ(full_path(undone), "/a.jpg");
    EXPECT_EQ(full_path(77), "F:/a.jpg");
    EXPECT_EQ(full_path(volume_id()), sandbox_.path("a.jpg"));
}

TEST_F(Volumes, AnUnknownStoredKindFailsEveryFullPathUntilTheVolumeIsUpdated) {
    const kest::volume card = commit([&] { return add(removable_drive); });
    sql("UPDATE volume_table SET type = 'tape' WHERE type = 'removable_drive'");
    // One row with an unknown kind makes the roots of the other volumes unavailable too. The
    // second try shows that a failed reading is not remembered as a finished one.
    EXPECT_THROW(full_path(volume_id()), kest::database_state_invalid_error);
    EXPECT_THROW(full_path(volume_id()), kest::database_state_invalid_error);

    // Writes the kind of the volume back as removable_drive, after which the roots can be read.
    commit([&] { kest::update_volume(handle(), card); });
    EXPECT_EQ(full_path(volume_id()), sandbox_.path("a.jpg"));
}

// A serial that is not empty is left alone even if it is not the usual one. The catalog has a
// single volume here, so each query gives one row.
TEST_F(Volumes, OnlyAnEmptySerialOfTheDatabaseRelativeOneIsRepaired) {
    sql("UPDATE volume_table SET serial = 'other'");
    kest::repair_database_relative_volume_serial(handle());
    EXPECT_EQ(sql("SELECT serial FROM volume_table"), rows{"other"});
    sql("UPDATE volume_table SET serial = ''");
    kest::repair_database_relative_volume_serial(handle());
    EXPECT_EQ(sql("SELECT serial FROM volume_table"), rows{"kest:database_relative_volume"});
}

}  // namespace
