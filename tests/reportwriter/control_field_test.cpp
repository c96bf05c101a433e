/*
 * Checks the text form of the control fields in a report: how it is written, read back and judged
 * when faulty. A field joins a control part and an output part with "as", and "|" ends each token.
 * Writing refuses what could not be read back, whereas parsing reports a fault through a message
 * and keeps what it could read.
 */
#include "reportwriter/control_field.h"

#include <gmock/gmock.h>

#include "tests/support/message_recorder.h"
#include "tests/support/report_capture.h"

namespace {

using testing::ElementsAre;

constexpr const char* kBadControl = "指定的控制信息有误, 请检查!!!";
constexpr const char* kBadOutput = "指定的输出类型相关信息有误, 请检查!!!";

TEST(ControlField, GoesThroughTheDocumentAndBack) {
    ReportCapture report;
    report.Word().InsertField({2, "A", 1, {"p"}, {"q"}}, {1, "T"});
    // Awkward tokens on purpose: "@" is also the mark between the lists, one token is empty, and
    // braces and backslash have a meaning in RTF. The count of 2 tells the reader how many tokens
    // to take, so an "@" within a list is not mistaken for the mark.
    report.Word().InsertField({1, "as", 2, {"獆", "@"}, {"", "{\\}"}}, {0, "t"});
    EXPECT_THAT(report.Lines(), ElementsAre("[2|A|1|@|p|@|q|as|1|T|][1|as|2|@|獆|@|@||{\\}|as|0|t|]"));

    WordInterface word(false, report.Path());
    ControlInfo control;
    OutputInfo output;
    // Fields are numbered from 1, so 3 is one past the end and throws.
    word.GetCtrInfo(1, control, output);
    EXPECT_EQ(FormatControlField(control, output), "2|A|1|@|p|@|q|as|1|T|");
    word.GetCtrInfo(2, control, output);
    EXPECT_EQ(FormatControlField(control, output), "1|as|2|@|獆|@|@||{\\}|as|0|t|");
    EXPECT_THROW(word.GetCtrInfo(3, control, output), std::runtime_error);
}

TEST(ControlField, AKindOutOfRangeIsReportedAndLeftOut) {
    MessageRecorder messages;
    // A kind out of range is dropped together with its "|", so the text begins with the name and
    // "as" is followed directly by "T".
    EXPECT_EQ(FormatControlField({7, "A", 1, {"p"}, {"q"}}, {3, "T"}), "A|1|@|p|@|q|as|T|");
    EXPECT_THAT(messages.TakeTexts(), ElementsAre(kBadControl, kBadOutput));
}

TEST(ControlField, WhatCouldNotBeReadBackIsRefused) {
    MessageRecorder messages;
    ReportCapture report;
    WordInterface& word = report.Word();
    // The count must lie between 1 and 10, and no token may contain "|", which would split it in
    // two on reading. Each call reports one fault and inserts nothing, so the number of fields
    // stays 0.
    word.InsertField({.count = 0}, {});
    word.InsertField({.count = 11}, {});
    word.InsertField({.name = "a|b"}, {});
    word.InsertField({.count = 2, .listB = {"", "|"}}, {});
    word.InsertField({}, {0, "|"});
    EXPECT_EQ(word.GetFieldCounts(), 0);
    EXPECT_THAT(messages.TakeTexts(), ElementsAre(kBadControl, kBadControl, kBadControl, kBadControl, kBadOutput));
}

TEST(ControlField, LongTokensAreCutBetweenCharacters) {
    CString token;
    for (int i = 0; i < 2000; ++i) token += "长";
    ControlInfo control;
    OutputInfo output;
    ParseControlField(Format("1|%1$s|1|@|%1$s|@|%1$s|as|2|%1$s|", token), control, output);
    for (const char* text : {control.name, control.listA[0], control.listB[0], output.text}) {
        // The character takes three bytes in UTF-8, so 510 bytes hold exactly 170 of them and the
        // cut splits none.
        EXPECT_EQ(text, token.substr(0, 510));
    }
    EXPECT_EQ(control.count, 1);
}

TEST(ControlField, FaultyCodesAreReported) {
    const char* const badNumber = "域信息有误!!\n";
    const char* const badLayout = "域中的控制信息没按指定的格式设置!!";
    const char* const surplus = "出错了, 也许域信息格式有误!";
    const struct {
        // Text without any "|" is taken for some other field and passes without a message, while a
        // leading "|" is reported but the rest is still read.
        const char* code;
        int kind;
        std::vector<CString> messages;
    } cases[] = {
        {"", 0, {}},
        {"PAGE", 0, {}},
        {" 3 |\nN| 1 |", 3, {}},
        {"|3|N|1|", 3, {"域中的控制信息可能没按指定的格式设置!!"}},
        {"x|N|1|", 0, {badNumber}},
        {"3|N|11|@|a|b|c|d|e|f|g|h|i|j|k|", 3, {badNumber}},
        {"3|N|1|more|", 3, {surplus}},
        {"3|N|1||", 3, {badLayout}},
        {"3|N|1|@|a|@|b|@|c|", 3, {badLayout}},
        {"3|N|1|as|x|t|", 3, {badNumber}},
        {"3|N|1|as|1|t|more|", 3, {surplus}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.code);
        MessageRecorder messages;
        // Starts from a kind that no row expects, so a 0 afterwards proves that it was reset and
        // not left over.
        ControlInfo control{.kind = 4};
        OutputInfo output;
        ParseControlField(each.code, control, output);
        EXPECT_EQ(control.kind, each.kind);
        // Holds in each row, even where the code asks for 11 items: a refused count does not get
        // through.
        EXPECT_EQ(control.count, 1);
        EXPECT_EQ(messages.TakeTexts(), each.messages);
    }
}

}  // namespace
