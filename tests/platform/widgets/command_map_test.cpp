/*
 * Checks how a command finds its handler and how a toolbar resource finds its module. The fixture
 * is itself the router: it offers two targets in a fixed order, and their handlers write to a
 * shared log, which shows who ran and when. The resource test registers modules by creating link
 * objects and unregisters them by leaving their scope.
 */
#include "platform/widgets/command_map.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

#include "platform/widgets/resources.h"

namespace {

enum : int { ID_BOTH = 1, ID_SECOND_ONLY, ID_GREYED, ID_NOBODY };

// Makes the two mapping functions public, so that the fixture can fill the maps from outside.
struct Target : CCmdTarget {
    using CCmdTarget::MapCommand;
    using CCmdTarget::MapUpdate;
};

class CommandMap : public testing::Test, public CCommandRouter {
protected:
    CommandMap() {
        m_first.MapCommand(ID_BOTH, [this] { m_log += "first "; });
        // The first target can only grey this command and the second only run it, so the update
        // and the handler come from different targets.
        m_first.MapUpdate(ID_GREYED, [](CCmdUI& ui) { ui.Enable(false); });
        for (const int id : {ID_BOTH, ID_SECOND_ONLY, ID_GREYED}) {
            m_second.MapCommand(id, [this] { m_log += "second "; });
        }
    }

    std::vector<CCmdTarget*> GetCommandRoute() override { return {&m_first, &m_second}; }

    Target m_first;
    Target m_second;
    std::string m_log;
};

TEST_F(CommandMap, TheFirstTargetWithAHandlerTakesTheCommand) {
    EXPECT_TRUE(SendCommand(ID_BOTH));
    EXPECT_TRUE(SendCommand(ID_SECOND_ONLY));
    EXPECT_FALSE(SendCommand(ID_NOBODY));
    EXPECT_EQ(m_log, "first second ");
    EXPECT_TRUE(QueryCommand(ID_SECOND_ONLY).IsEnabled());
    EXPECT_FALSE(QueryCommand(ID_NOBODY).IsEnabled());
}

TEST_F(CommandMap, APostedCommandRunsLaterUnlessGreyedButASentOneAlwaysRuns) {
    int argc = 0;
    // The application keeps a reference to argc, which therefore is declared first and outlives
    // it.
    const QCoreApplication application(argc, nullptr);
    PostCommand(ID_GREYED);
    PostCommand(ID_BOTH);
    EXPECT_EQ(m_log, "");
    QCoreApplication::processEvents();
    // The greyed command was posted first, yet it left no trace in the log.
    EXPECT_EQ(m_log, "first ");
    SendCommand(ID_GREYED);
    EXPECT_EQ(m_log, "first second ");
}

TEST(Resources, AreFoundInTheCurrentModuleThenFromTheNewestToTheOldest) {
    const ModuleResources older = {.toolBars = {{1, {10}}, {2, {20}}}};
    const ModuleResources newer = {.toolBars = {{1, {11}}}};
    const CDynLinkLibrary olderLink(older);
    {
        const CDynLinkLibrary newerLink(newer);
        EXPECT_EQ(FindToolBar(1)->front(), 11);
        EXPECT_EQ(FindToolBar(2)->front(), 20);
        EXPECT_EQ(FindToolBar(3), nullptr);
        AfxSetResourceHandle(&older);
        EXPECT_EQ(FindToolBar(1)->front(), 10);
        // Cleared again, or the older module would still be preferred and the last check would
        // pass without newerLink having gone.
        AfxSetResourceHandle(nullptr);
    }
    EXPECT_EQ(FindToolBar(1)->front(), 10);
}

}  // namespace
