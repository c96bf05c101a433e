/*
 * Works the properties sheet by script and checks what reaches the selected objects. Edit selects
 * them, sets up the script and only then shows the sheet, so the steps run inside that call.
 */
#include "platform/host/document/object_properties.h"

#include <gmock/gmock.h>

#include "platform/foundation/string_table.h"
#include "tests/platform/host/sample_drawing.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_recorder.h"

namespace {

class ObjectProperties : public testing::Test {
protected:
    ObjectProperties() {
        AddOneOfEachKind(document);
        document.SetModifiedFlag(false);
    }

    void Edit(const std::vector<CKWDrwGeneral*>& objects, std::function<void(DialogDriver&)> steps) {
        document.SelectAll(true, objects);
        // The script must exist before the sheet is shown and outlive it.
        const DialogScript script(std::move(steps));
        ShowObjectProperties(document, nullptr);
    }

    MessageRecorder messages;
    CQZNMDoc document;
};

TEST_F(ObjectProperties, WritesToAMixedSelectionOnlyWhatWasChanged) {
    CKWDrwGeneral* line = document.GetObjectByID(1);
    CKWDrwGeneral* redCircle = document.GetObjectByID(3);
    // The name is left untouched, so the line must keep its own. The circle has a colour of its
    // own, which the change of layer must not replace.
    Edit({line, redCircle}, [](DialogDriver& sheet) {
        sheet.Choose(IDC_OBJECT_LAYER, 1);
        sheet.Type(IDC_OBJECT_THICKNESS, "4");
        sheet.Ok();
    });
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(line->GetName(), "直线一");
    EXPECT_EQ(line->GetColor(), kBlue) << "that of its new layer";
    EXPECT_EQ(redCircle->GetColor(), kRed);
    EXPECT_EQ(redCircle->GetThickness(), 4);
}

TEST_F(ObjectProperties, ALockedObjectRefusesChangesUntilItIsUnlocked) {
    CKWDrwGeneral* arc = document.GetObjectByID(2);
    arc->SetLock(true);
    Edit({arc}, [&](DialogDriver& sheet) {
        sheet.Type(IDC_OBJECT_NAME, "拱");
        // This first Ok is refused and the sheet stays open with the typed name, so after
        // unlocking, the second Ok writes it.
        sheet.Ok();
        EXPECT_THAT(messages.TakeTexts(), testing::ElementsAre(LoadString(IDS_OBJECT_LOCKED)));
        EXPECT_FALSE(document.IsModified());
        sheet.Click(IDC_OBJECT_LOCKED);
        sheet.Ok();
    });
    EXPECT_EQ(arc->GetName(), "拱");
}

}  // namespace
