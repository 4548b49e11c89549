// The columns a row sets: each once, in the order first set, whatever order the rows before it
// used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/RowValues.h"

namespace qv::store {
namespace {

std::vector<std::string> Names(const RowValues& row) {
    std::vector<std::string> names;
    for (const auto& column : row.Columns()) names.emplace_back(column.first);
    return names;
}

TEST(RowValues, EachColumnOnceInItsFirstPlaceWhateverTheRowBefore) {
    RowValues row;
    const std::string copy = "lngUnitID";  // the same name at another address
    for (int round = 0; round < 3; ++round) {
        row.Clear();
        row.Set("lngItemID", 1);
        row.Set("lngUnitID", 2);
        row.Set("dblPrice", 3.5);
        EXPECT_EQ(Names(row), (std::vector<std::string>{"lngItemID", "lngUnitID", "dblPrice"}));
    }
    // A row that sets a column again, by another pointer to the same name, keeps one place.
    row.Clear();
    row.Set("lngItemID", 1);
    row.Set("lngUnitID", 2);
    row.Set(copy.c_str(), 7);
    row.Set("dblPrice", 3.5);
    EXPECT_EQ(Names(row), (std::vector<std::string>{"lngItemID", "lngUnitID", "dblPrice"}));
    EXPECT_EQ(std::get<std::int64_t>(*row.Find("lngUnitID")), 7);
    // Another order after it, and a column set twice in the first row's own place.
    row.Clear();
    row.Set("dblPrice", 1.0);
    row.Set("lngItemID", 4);
    row.Set("dblPrice", 2.0);
    EXPECT_EQ(Names(row), (std::vector<std::string>{"dblPrice", "lngItemID"}));
    EXPECT_EQ(std::get<double>(*row.Find("dblPrice")), 2.0);
    row.Clear();
    row.Set("dblPrice", 1.0);
    row.Set("dblPrice", 5.0);
    EXPECT_EQ(Names(row), (std::vector<std::string>{"dblPrice"}));
    EXPECT_EQ(std::get<double>(*row.Find("dblPrice")), 5.0);
}

}  // namespace
}  // namespace qv::store
