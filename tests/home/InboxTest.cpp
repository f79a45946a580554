/*
 * Tests the inbox's mail list, first through its static functions and the stored text, then
 * through the layer's own buttons. A mail is stored as four fields joined by stars, in the order
 * kind, value, read flag and time. The clock is set by hand so that mail ages come out exact.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/Language.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/UserDefault.h"
#include "home/inbox/LayerInbox.h"
#include "names/KeyNames.h"
#include "support/HomeFixture.h"

namespace {

class Inbox : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        engine::LocalTime::setLocal(2026, 5, 1, 12, 0, 0);
    }
    // Writes the raw text past LayerInbox and then has it loaded again, so a test can start from
    // text that addMail would not produce.
    void store(const std::string& text) {
        engine::UserDefault::getInstance()->setStringForKey(keys::inbox_mails.text, text);
        LayerInbox::loadMails();
    }
    std::string stored() { return engine::UserDefault::getInstance()->getStringForKey(keys::inbox_mails.text, ""); }
};

struct LoadCase {
    const char* text;
    int mails;
};

// TEST_P needs the parameter interface on its fixture, which is added here to the store() helper
// and the fixed clock.
class InboxLoad : public Inbox, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(InboxLoad, TakesWholeGroupsOfFourFields) {
    store(GetParam().text);
    EXPECT_EQ(LayerInbox::mailCount(), GetParam().mails) << GetParam().text;
}

// Seven fields hold one whole group and three left over, so they give one mail. Fields that are
// not numbers still count as a mail, as only the number of fields decides.
INSTANTIATE_TEST_SUITE_P(Cases, InboxLoad,
                         ::testing::Values(LoadCase{"", 0}, LoadCase{"1*500*0*100", 1}, LoadCase{"1*500*0", 0},
                                           LoadCase{"1*500*0*100*2*300*1", 1}, LoadCase{"x*y*z*w", 1},
                                           LoadCase{"1*500*0*100*2*300*0*200", 2}));

TEST_F(Inbox, ReadMailsExpireAfterThirtyOneDaysUnreadOnesNever) {
    const int now = getNowSecs();
    // A read mail aged exactly kKeepSeconds is kept, and one a second older is dropped. The unread
    // one is ten times that age and stays.
    const std::string kept = "1*10*1*" + std::to_string(now - LayerInbox::kKeepSeconds);
    const std::string old = "2*20*1*" + std::to_string(now - LayerInbox::kKeepSeconds - 1);
    const std::string unread = "3*30*0*" + std::to_string(now - 10 * LayerInbox::kKeepSeconds);
    store(kept + "*" + old + "*" + unread);
    ASSERT_EQ(LayerInbox::mailCount(), 2);
    EXPECT_EQ(LayerInbox::getMail(0).kind, 1);
    // The dropped mail leaves no gap, so the third stored mail is now at index 1.
    EXPECT_EQ(LayerInbox::getMail(1).kind, 3);
    EXPECT_EQ(LayerInbox::getUnreadCount(), 1);
}

TEST_F(Inbox, AddedMailsAreStoredAsStarJoinedFields) {
    LayerInbox::addMail(2, 1500, 777);
    LayerInbox::addMail(5, 300, 888);
    EXPECT_EQ(stored(), "2*1500*0*777*5*300*0*888");
    EXPECT_EQ(LayerInbox::getMail(7).value, 0) << "out of range gives a mail of zeros";
}

TEST_F(Inbox, EnglishRanksReadAsOrdinals) {
    setLanguage(0);
    // 11 is here because its last digit alone would give "11st". The spaces around the word make
    // the match cover the whole ordinal.
    for (auto [rank, word] : {std::pair{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}})
        EXPECT_NE(LayerInbox::rankText(rank).find(std::string(" ") + word + " "), std::string::npos) << rank;
    setLanguage(2);
    EXPECT_NE(LayerInbox::rankText(2).find(" 2 "), std::string::npos);
}

TEST_F(Inbox, ClaimPaysOnceAndDeletingTheLastMailEmptiesTheList) {
    LayerInbox::addMail(1, 1200, getNowSecs());
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);  // the blocker gives way
    auto* inbox = LayerInbox::create();
    home->addChild(inbox, 0, "LayerInbox");
    seconds(0.5f);
    // Read after the home has opened, so that the difference comes from the claim alone.
    const int coins = ItemCoinsCount::count();
    ASSERT_NE(inbox->claimButton, nullptr);
    tap(inbox->claimButton);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 1200);
    EXPECT_TRUE(LayerInbox::getMail(0).read);
    EXPECT_FALSE(inbox->claimButton->isVisible());
    // The button is hidden by now, and tapping its place again must leave the coins alone.
    tap(inbox->claimButton);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 1200) << "a read mail pays nothing more";
    ASSERT_TRUE(inbox->deleteButton->isVisible());
    tap(inbox->deleteButton);
    EXPECT_EQ(LayerInbox::mailCount(), 0);
    EXPECT_EQ(inbox->selected, -1);
    EXPECT_EQ(stored(), "");
}

}  // namespace
