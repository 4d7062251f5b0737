/*
 * Checks the cell type that carries values to and from the database: which type it reports, what
 * its getters accept and when two cells are equal. Exact getters demand the very type that is
 * held, numeric getters convert between number types but refuse a value out of range, and equality
 * compares numbers by value across their types.
 */
#include "database/entry_data.h"

#include <limits>

#include "database/errors.h"
#include "fixtures/throws.h"

namespace {

using dbl::bad_entry_data_cast;
using dbl::entry_data;

const boost::posix_time::ptime new_year(boost::gregorian::date(2009, 1, 1));

TEST(Cell, KeepsTheTypeItWasGiven) {
    EXPECT_EQ(entry_data().type(), typeid(void));
    EXPECT_EQ(entry_data(5L).type(), typeid(long));
    EXPECT_EQ(entry_data(5U).type(), typeid(unsigned));
    EXPECT_EQ(entry_data("text").type(), typeid(std::string));
    // A null pointer gives an empty string, not an empty cell.
    EXPECT_EQ(entry_data(static_cast<const char*>(nullptr)).get_string(), "");
    EXPECT_EQ(entry_data(dbl::fixed_string{10, "abc"}).get_string(), "abc");
    EXPECT_EQ(entry_data(dbl::fixed_wstring{10, L"abc"}).get_wstring(), L"abc");
    EXPECT_EQ(entry_data(dbl::guid{"g"}).get_guid().text, "g");
    EXPECT_TRUE(entry_data(new_year).get_ptime() == new_year);
}

TEST(Cell, AnExactGetterConvertsNothing) {
    const std::string text = "Could not cast the entry_data object to the requested type.";
    EXPECT_THROW_TEXT(entry_data("abc").get_fixed_string(), bad_entry_data_cast, text);
    EXPECT_THROW_TEXT(entry_data("abc").get_wstring(), bad_entry_data_cast, text);
    EXPECT_THROW_TEXT(entry_data(1).get_bool(), bad_entry_data_cast, text);
    EXPECT_THROW_TEXT(entry_data(1).get_auto_id(), bad_entry_data_cast, text);
    EXPECT_THROW_TEXT(entry_data().get_string(), bad_entry_data_cast, text);
}

TEST(Cell, ANumericGetterTakesAnyNumberThatFits) {
    // The fraction is cut off towards zero, so -2.7 becomes -2 and not -3.
    EXPECT_EQ(entry_data(-2.7).get_long(), -2);
    EXPECT_EQ(entry_data(dbl::auto_id{7}).get_ushort(), 7);
    EXPECT_EQ(entry_data(2'147'483'647LL).get_long(), 2'147'483'647L);
    EXPECT_EQ(entry_data(4'294'967'295LL).get_ulong(), 4'294'967'295UL);

    const std::string text =
        "There was a numeric cast error casting to the specified type.  It's likely that the cast was out of "
        "range.";
    EXPECT_THROW_TEXT(entry_data(3'000'000'000U).get_int(), bad_entry_data_cast, text);
    // The limit is that of 32 bits, even on a platform whose long is wider; the same holds for
    // get_ulong in the next check.
    EXPECT_THROW_TEXT(entry_data(2'147'483'648LL).get_long(), bad_entry_data_cast, text);
    EXPECT_THROW_TEXT(entry_data(4'294'967'296LL).get_ulong(), bad_entry_data_cast, text);
    EXPECT_THROW_TEXT(entry_data(-1).get_ulonglong(), bad_entry_data_cast, text);
    // This is 2^63, one above the largest long long. That maximum itself rounds to 2^63 as a
    // double, so a plain "not greater than the maximum" test in doubles would let it through.
    EXPECT_THROW_TEXT(entry_data(0x1p63).get_longlong(), bad_entry_data_cast, text);
    EXPECT_THROW_TEXT(entry_data(std::numeric_limits<double>::quiet_NaN()).get_int(), bad_entry_data_cast,
                      text);

    // A bool is not a number here, and text is not parsed even if it holds digits. The message
    // differs from the one for a number out of range.
    for (const entry_data& cell : dbl::cell_list{{}, "5", true, new_year, dbl::blob{5}}) {
        EXPECT_THROW_TEXT(cell.get_int(), bad_entry_data_cast,
                          "The type held in this entry_data object is not a recognized numeric type.");
    }
}

TEST(Cell, EqualsExactlyTheCellsOfItsValue) {
    // Cells within a group are equal and cells of different groups are not. So true differs from
    // 1, a NaN equals a NaN, and fixed strings differ by their size. 2^53 + 1 has no exact double
    // and would round to 2^53, so an integer must not be compared by way of a double.
    const dbl::cell_list groups[] = {
        {entry_data()},
        {0},
        {true},
        {1, 1ULL},
        {1.2},
        {1.7},
        {2, 2L, short{2}, 2ULL, dbl::auto_id{2}, 2.0},
        {2.9},
        {-1, -1LL, -1.0},
        {std::numeric_limits<unsigned long long>::max()},
        {1LL << 53, 0x1p53},
        {(1LL << 53) + 1},
        {1e300},
        {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()},
        {""},
        {"2", std::string("2")},
        {std::wstring(L"2")},
        {dbl::fixed_string{10, "2"}},
        {dbl::fixed_string{20, "2"}},
        {dbl::guid{"2"}},
        {dbl::blob{2}, dbl::blob{2}},
        {dbl::blob{2, 0}},
        {new_year},
        {new_year + boost::posix_time::time_duration(0, 0, 0, 1)},
    };
    for (const dbl::cell_list& one : groups) {
        for (const dbl::cell_list& other : groups) {
            for (const entry_data& cell : one) {
                // Comparing the addresses of the groups tells whether equality is expected. Each
                // cell is held against the last one of the other group, which is enough to tie a
                // group together.
                EXPECT_EQ(cell == other.back(), &one == &other)
                    << &one - groups << " and " << &other - groups;
            }
        }
    }
}

}  // namespace
