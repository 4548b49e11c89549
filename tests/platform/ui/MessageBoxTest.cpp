// The message-box service: default answers from the flags, the answer queue and the record.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

namespace qv::ui {
namespace {

// A flags word and the answer the service gives when neither a queued answer nor a presenter
// supplies one.
struct FlagCase {
    std::string name;
    int flags;
    int answer;
};

// The flags and the answer are printed with the name, so a failure shows the numbers involved.
void PrintTo(const FlagCase& c, std::ostream* os) {
    *os << c.name << " (flags " << c.flags << " answer " << c.answer << ")";
}

class DefaultAnswers : public testing::TestWithParam<FlagCase> {};

// The answer is derived from the flags alone. The cases vary the button set and the default-button
// bits, and include one whose default bit names a button the box does not have.
TEST_P(DefaultAnswers, ComeFromTheButtonsAndTheDefaultButtonBits) {
    EXPECT_EQ(DefaultAnswer(GetParam().flags), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultAnswers,
    testing::Values(
        FlagCase{.name = "ok_exclamation", .flags = 8240, .answer = mb::kOK},
        FlagCase{.name = "ok_information", .flags = 8256, .answer = mb::kOK},
        FlagCase{.name = "ok_stop", .flags = 8208, .answer = mb::kOK},
        FlagCase{
            .name = "ok_without_a_second_button_to_default_to", .flags = 8496, .answer = mb::kOK},
        FlagCase{.name = "yes_no_with_no_default", .flags = 8484, .answer = mb::kNo},
        FlagCase{.name = "yes_no", .flags = 8228, .answer = mb::kYes},
        FlagCase{.name = "yes_no_cancel", .flags = 8227, .answer = mb::kYes},
        FlagCase{.name = "third_button_default", .flags = 0x223, .answer = mb::kCancel},
        FlagCase{.name = "ok_cancel_second_default", .flags = 0x101, .answer = mb::kCancel},
        FlagCase{.name = "plain_exclamation", .flags = 48, .answer = mb::kOK}),
    [](const testing::TestParamInfo<FlagCase>& info) { return info.param.name; });

// The service is reached through Instance(), so its queue, records, Presenter and OnShown are
// reset before and after every test, keeping each test's boxes and answers out of the others.
class MessageBoxTest : public testing::Test {
  protected:
    void SetUp() override { service.Reset(); }
    void TearDown() override {
        service.Reset();
        service.Presenter = nullptr;
        service.OnShown = nullptr;
    }
    MessageBoxService& service = MessageBoxService::Instance();
};

// Queued answers are used first in, first out; once the queue is empty a box gets its default
// answer. Passing the form or its hWnd records the form's handle, and 0L records 0.
TEST_F(MessageBoxTest, QueuedAnswersAreTakenInOrderAndEveryBoxIsRecorded) {
    Form form("FrmAskPrice");
    service.QueueAnswer(mb::kYes);
    service.QueueAnswer(mb::kCancel);
    EXPECT_EQ(HostMsgBox(&form, "您确实要删除该条询价单的分录吗？", 8484, "删除分录"), mb::kYes);
    EXPECT_EQ(HostMsgBox(form.hWnd(), "是否保存？", 8227, "保存单据"), mb::kCancel);
    EXPECT_EQ(HostMsgBox(0L, "此单据已被删除！", 8240, "显示单据"), mb::kOK);  // queue empty
    const auto& r = service.Records();
    ASSERT_EQ(r.size(), 3U);
    EXPECT_EQ(r[0].title, "删除分录");
    EXPECT_EQ(r[0].text, "您确实要删除该条询价单的分录吗？");
    EXPECT_EQ(r[0].flags, 8484);
    EXPECT_EQ(r[0].answer, mb::kYes);
    EXPECT_EQ(r[0].hwnd, form.hWnd());
    EXPECT_EQ(r[1].answer, mb::kCancel);
    EXPECT_EQ(r[2].answer, mb::kOK);
    EXPECT_EQ(r[2].hwnd, 0);
}

// An OK-only box cannot answer Yes. It gives its default instead, notes Yes as the refused answer
// on its record, and still takes that answer off the queue.
TEST_F(MessageBoxTest, AQueuedAnswerTheBoxDoesNotOfferIsRefusedAndNoted) {
    service.QueueAnswer(mb::kYes);
    EXPECT_EQ(HostMsgBox(0L, "日期格式非法，请重新输入！", 48, "修改单据"), mb::kOK);
    EXPECT_EQ(service.Records().back().refusedAnswer, mb::kYes);
    EXPECT_EQ(service.PendingAnswers(), 0U);
}

// When a presenter is set it supplies the answer and the queued No stays pending. OnShown receives
// the record with the presenter's answer already filled in.
TEST_F(MessageBoxTest, APresenterAnswersInsteadOfTheQueueAndScriptsAreTold) {
    service.QueueAnswer(mb::kNo);
    std::string told;
    service.Presenter = [](const MessageBoxRecord&) { return mb::kYes; };
    service.OnShown = [&](const MessageBoxRecord& r) {
        told = r.title + "->" + AnswerName(r.answer);
    };
    EXPECT_EQ(HostMsgBox(0L, "t", 8484, "作废单据"), mb::kYes);
    EXPECT_EQ(told, "作废单据->Yes");
    EXPECT_EQ(service.PendingAnswers(), 1U);
}

// Name lookup ignores letter case, and an unknown name gives 0.
TEST(AnswerNames, ReadAnyLetterCase) {
    EXPECT_EQ(AnswerFromName("yes"), mb::kYes);
    EXPECT_EQ(AnswerFromName("OK"), mb::kOK);
    EXPECT_EQ(AnswerFromName("Cancel"), mb::kCancel);
    EXPECT_EQ(AnswerFromName("maybe"), 0);
}

}  // namespace
}  // namespace qv::ui
