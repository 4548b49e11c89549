// Code and name of master records by lookup type, on the demo account set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DemoHost.h"

namespace qv::host {
namespace {

// Types 3 and 55 give the same employee, and so do 8 and 33 for the same item. Type 18 answers
// with a date as code and a rate as name. When a record is not found, code and name are not
// checked.
TEST(CodeName, EveryLookupTypeTheAccountSetKeeps) {
    testing::DemoHost demo;
    shell::clsBusinessPub& pub = demo.host->BusinessPub();
    const struct {
        long type;
        long id;
        bool found;
        const char* code;
        const char* name;
    } cases[] = {
        {1, 1, true, "S001", "北京华联办公用品有限公司"},
        {2, 3, true, "0201", "国内采购科"},
        {3, 2, true, "E002", "王芳"},
        {55, 2, true, "E002", "王芳"},
        {4, 1, true, "01", "办公用品采购"},
        {5, 2, true, "USD", "美元"},
        {6, 2, true, "02", "月结30天"},
        {8, 1, true, "0101001", "中性笔"},
        {33, 1, true, "0101001", "中性笔"},
        {9, 1, true, "J01", "一号车间改造"},
        {10, 2, true, "A01", "原料库一区"},
        {12, 5, true, "0401", "德国"},
        {16, 3, true, "03", "木托盘"},
        {17, 2, true, "P0101", "主体厂房"},
        {18, 1, true, "2026-01-01", "7.05"},
        {20, 2, true, "02", "红色"},
        {21, 1, true, "01", "询价单标准模板"},
        {24, 2, true, "02", "华联亦庄仓库"},
        {28, 2, true, "", "盒"},  // units have no code
        {29, 2, true, "01", "增值税13%"},
        {34, 4, true, "004", "王芳"},
        {13, 9, false, "", ""},  // no such record
        {1, 0, false, "", ""},
        {7, 1, false, "", ""},   // a type whose table the account set does not keep
        {32, 1, false, "", ""},  // the empty type
    };
    for (const auto& c : cases) {
        // The "?" start values show that a found lookup overwrote both strings.
        std::string code = "?";
        std::string name = "?";
        ASSERT_EQ(pub.GetCodeName(c.type, c.id, code, name), c.found)
            << "type " << c.type << " id " << c.id;
        if (!c.found) continue;
        EXPECT_EQ(code, c.code) << "type " << c.type;
        EXPECT_EQ(name, c.name) << "type " << c.type;
    }
    // strPartnerName joins code and name with a space. An unknown partner gives empty text.
    EXPECT_EQ(pub.strPartnerName(1), "S001 北京华联办公用品有限公司");
    EXPECT_EQ(pub.strPartnerName(99), "");
}

// Records of many lookup types at once answer as each alone, inside an operation (some pairs
// answered before) and outside: a type without a code first, a type whose name is a number,
// unknown records and types, repeated pairs.
TEST(CodeName, ManyKindsAtOnceAnswerAsEachAlone) {
    testing::DemoHost demo;
    shell::clsBusinessPub& pub = demo.host->BusinessPub();
    // The 18 pairs hold 17 distinct ones, since {1, 4} repeats, and four of those are unknown,
    // which leaves the 13 that must be found.
    const std::vector<std::pair<long, long>> refs = {
        {28, 2}, {1, 4}, {21, 1}, {34, 1}, {55, 3}, {2, 4}, {17, 4}, {4, 2}, {24, 5},
        {5, 2},  {6, 4}, {18, 1}, {13, 9}, {1, 0},  {7, 1}, {32, 1}, {1, 4}, {3, 3}};
    for (const bool inOperation : {false, true}) {
        SCOPED_TRACE(inOperation ? "in an operation" : "outside");
        // Inside an operation, two pairs are answered first, one known and one unknown, so the
        // batch must agree with answers already given.
        if (inOperation) {
            pub.BeginRecordReads();
            std::string code, name;
            pub.GetCodeName(21, 1, code, name);
            pub.GetCodeName(13, 9, code, name);
        }
        // The batch is read before EndRecordReads, so it runs inside the operation.
        const auto found = pub.GetCodeNamesOfKinds(refs);
        if (inOperation) pub.EndRecordReads();
        for (const auto& [type, id] : refs) {
            std::string code, name;
            const bool alone = pub.GetCodeName(type, id, code, name);
            const auto it = found.find({type, id});
            ASSERT_EQ(it != found.end(), alone) << "type " << type << " id " << id;
            if (!alone) continue;
            EXPECT_EQ(it->second.strCode, code) << "type " << type;
            EXPECT_EQ(it->second.strName, name) << "type " << type;
        }
        EXPECT_EQ(found.size(), 13u);
    }
}

// Many ids of one type at once answer as each id alone: unknown, 0, negative and repeated
// ids, and more ids than one statement binds.
TEST(CodeName, ManyIdsAtOnceAnswerAsEachAlone) {
    testing::DemoHost demo;
    shell::clsBusinessPub& pub = demo.host->BusinessPub();
    // Custom0 gets a record with id 0, so an id of 0 can exist as a real record.
    demo.conn->Execute(
        "INSERT INTO Custom0 (lngCustomID, strCustomCode, strCustomName) VALUES (0, ' ', '无')");
    std::vector<long> many;
    // The ids run from 1200 down to -2, and every multiple of 7, 0 included, is replaced by 2. So
    // 14 becomes 2 while 13 and -2 stay, and 2 is repeated many times.
    for (long id = 1200; id >= -2; --id) many.push_back(id % 7 == 0 ? 2 : id);
    for (const long type : {1L, 2L, 8L, 18L, 20L, 28L, 29L, 7L}) {
        SCOPED_TRACE("type " + std::to_string(type));
        const auto found = pub.GetCodeNames(type, many);
        std::size_t known = 0;
        for (long id = -2; id <= 1200; ++id) {
            std::string code, name;
            const bool alone = pub.GetCodeName(type, id, code, name);
            const auto it = found.find(id);
            const bool listed = std::find(many.begin(), many.end(), id) != many.end();
            // A batch entry exists exactly when the single lookup finds the id and the id was
            // asked for. Multiples of 7 other than 2 are never in the list.
            ASSERT_EQ(it != found.end(), alone && listed) << "id " << id;
            if (it == found.end()) continue;
            ++known;
            EXPECT_EQ(it->second.strCode, code) << "id " << id;
            EXPECT_EQ(it->second.strName, name) << "id " << id;
        }
        EXPECT_EQ(found.size(), known);
        // Type 7 finds nothing, and every other type finds at least one id.
        EXPECT_EQ(known > 0, type != 7);
    }
}

TEST(CodeName, TextToIdAndTreeLeaves) {
    testing::DemoHost demo;
    shell::clsBusinessPub& pub = demo.host->BusinessPub();
    // A text matches by name alone, by code, space and name, or by a code with spaces around it. A
    // quote-laden text matches nothing and gives 0.
    EXPECT_EQ(pub.lngIDOfText(21, "询价单简易模板"), 2);
    EXPECT_EQ(pub.lngIDOfText(21, "01 询价单标准模板"), 1);
    EXPECT_EQ(pub.lngIDOfText(5, " USD "), 2);
    EXPECT_EQ(pub.lngIDOfText(5, "' OR 1=1 --"), 0);
    const struct {
        long kind;
        long id;
        bool leaf;
    } leaves[] = {{2, 2, false}, {2, 3, true},   {17, 1, false}, {17, 2, true},
                  {4, 1, true},  {12, 4, false}, {12, 5, true},  {10, 1, false},
                  {3, 1, true},  {2, 0, true},   {2, 99, false}};
    // Id 0 counts as a leaf, while an unknown id such as 99 under type 2 does not.
    for (const auto& c : leaves) {
        EXPECT_EQ(pub.blnIsDetailRecord(c.kind, c.id), c.leaf) << c.kind << " " << c.id;
    }
}

}  // namespace
}  // namespace qv::host
