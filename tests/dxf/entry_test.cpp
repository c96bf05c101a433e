/*
 * Runs SerializeDXF, the entry point that asks for a file name and then exports when given 1 or
 * imports when given 0. Names are answered first by UnattendedMode, which takes the proposed one,
 * and then by scripted dialogs. The last choice for each direction is kept in the profile and
 * proposed the next time.
 */
#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "platform/foundation/profile.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/unattended_mode.h"
#include "tests/dxf/dxf_fixture.h"
#include "tests/support/dialog_driver.h"

namespace {

using DxfEntry = DxfTest;

TEST_F(DxfEntry, ProposesTheDefaultNamesAndThenTheLastChoice) {
    AddNew<CKWLine>(document);
    {
        const UnattendedMode unattended(folder.Path());
        EXPECT_EQ(SerializeDXF(&document, 1), 1);
        // The export wrote AcadOu.Dxf, so AcadIn.Dxf does not exist yet. The return value tells
        // only that the dialog was not cancelled.
        EXPECT_EQ(SerializeDXF(&document, 0), 1) << "also when the file cannot be opened";
        EXPECT_TRUE(unattended.HasShownError());
        // Under the name proposed for import, the exported line is found and added, which makes
        // two objects.
        std::filesystem::rename(folder / "AcadOu.Dxf", folder / "AcadIn.Dxf");
        SerializeDXF(&document, 0);
        EXPECT_EQ(document.GetObjects().size(), 2U);
    }

    const DialogScript choose([&](DialogDriver& dialog) { dialog.ChooseFile(path); });
    EXPECT_EQ(SerializeDXF(&document, 1), 1);
    EXPECT_EQ(GetProfileString("AcadFile", "DxfOu"), path);
    EXPECT_EQ(GetProfileString("AcadFile", "DxfIn"), folder / "AcadIn.Dxf");

    const DialogScript cancel([](DialogDriver& dialog) { dialog.Cancel(); });
    EXPECT_EQ(SerializeDXF(&document, 0), 0);
    EXPECT_EQ(document.GetObjects().size(), 2U);

    // With the file gone, its return proves that the export proposed the remembered path and not
    // AcadOu.Dxf.
    std::filesystem::remove(path);
    const UnattendedMode unattended(folder.Path());
    SerializeDXF(&document, 1);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(DxfEntry, TheWarningOfKindsLeftOutFitsOnTheScreen) {
    // Named one after another, two thousand kinds made a box nearly ten thousand pixels tall.
    std::string entities;
    for (int i = 0; i < 2000; ++i) entities += Format("KIND%04d|8|0|0|", i);
    WriteFileAtomically(path, Lines("0|SECTION|2|ENTITIES|0|" + entities + "ENDSEC|0|EOF"));

    // Sends messages to a real box instead of the recorder, so that its size can be measured.
    const ScopedMessageSink onScreen(ShowMessageBox);
    const DialogScript choose([&](DialogDriver& dialog) { dialog.ChooseFile(path); });
    const DialogScript warning([](DialogDriver& box) {
        const QWidget& window = *QApplication::activeModalWidget();
        const QRect screen = window.screen()->availableGeometry();
        EXPECT_LE(window.frameGeometry().width(), screen.width());
        EXPECT_LE(window.frameGeometry().height(), screen.height());
        box.Answer(QMessageBox::Ok);
    });
    EXPECT_EQ(SerializeDXF(&document, 0), 1);
}

}  // namespace
