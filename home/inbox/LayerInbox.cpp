/*
 * Keeps reward mails as one text in the user defaults and shows them in a popup. The static
 * functions share a list in the game state, filled from that text on demand; adding, claiming and
 * removing write it back at once. The popup and its rows hold indexes, not mails, and fetch the
 * mail anew on each redraw. A tap on a row selects its mail, claiming marks it read before the
 * coins fly, and a read mail can then be deleted. The mail_changed notice makes the rows redraw.
 */
#include "home/inbox/LayerInbox.h"

#include <cstdlib>
#include <string>

#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/ItemCoinsCount.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/TextFormat.h"
#include "engine/base/NotificationCenter.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/SceneHome.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::home {

namespace {

constexpr int kTitleId = 539, kListTitleId = 540, kMailTextId = 541, kMailText2Id = 542, kEmptyId = 544,
              kClaimId = 545, kUnreadId = 546;
constexpr float kRowHeight = 110, kListWidth = 300, kMinListHeight = 365;
constexpr float kCoinTargetShift = 84;

struct Mails {
    std::vector<Mail> list;
};
std::vector<Mail>& mails() { return gameState<Mails>().list; }
// Every operation reads the store first when nothing is loaded yet.
std::vector<Mail>& loaded() {
    // An empty list looks the same as one not yet loaded, so an empty inbox parses the text again
    // on each call. A removal must therefore be saved before the next call, or the last mail would
    // come back.
    if (mails().empty()) LayerInbox::loadMails();
    return mails();
}

// 11 to 13 take "th" in every hundred: 111 gives 111th, while 21 gives 21st and 102 gives 102nd.
std::string ordinal(int n) {
    const int tens = n % 100;
    if (tens < 11 || tens > 13) {
        if (n % 10 == 1) return std::to_string(n) + "st";
        if (n % 10 == 2) return std::to_string(n) + "nd";
        if (n % 10 == 3) return std::to_string(n) + "rd";
    }
    return std::to_string(n) + "th";
}

}  // namespace

void LayerInbox::loadMails() {
    mails().clear();
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(keys::inbox_mails.text, std::string());
    const std::vector<std::string> parts = splitString(text, "*", false);
    const long long now = getNowSecs();
    // Four fields make a mail, in the order kind, value, read, time: "2*500*0*1000" is an unread
    // mail for rank 2 worth 500 coins. The bound leaves out an incomplete group at the end, and an
    // empty text yields no mails.
    for (size_t i = 0; i + 4 <= parts.size(); i += 4) {
        Mail mail{std::atoi(parts[i].c_str()), std::atoi(parts[i + 1].c_str()), std::atoi(parts[i + 2].c_str()) != 0,
                  std::atoi(parts[i + 3].c_str())};
        // Unread mails are kept at any age. A read one goes once it is 2678400 seconds old, which
        // is 31 days of 86400. It leaves just the list here; the stored text holds it until the
        // next saveMails.
        if (mail.read && now - mail.time > kKeepSeconds) continue;
        mails().push_back(mail);
    }
}

// The field order must match loadMails. The star separates fields and mails alike, so each mail
// but the first is preceded by one. An empty list stores an empty text.
void LayerInbox::saveMails() {
    std::string text;
    for (const Mail& m : mails()) {
        if (!text.empty()) text += "*";
        text += std::to_string(m.kind) + "*" + std::to_string(m.value) + "*" + (m.read ? "1" : "0") + "*" +
                std::to_string(m.time);
    }
    engine::UserDefault::getInstance()->setStringForKey(keys::inbox_mails.text, text);
}

void LayerInbox::addMail(int kind, int value, int time) {
    // loaded() brings in the stored mails first. Pushing onto a list not yet loaded would make
    // saveMails replace them all with the new one.
    loaded().push_back({kind, value, false, time});
    saveMails();
}

int LayerInbox::getUnreadCount() {
    int n = 0;
    for (const Mail& m : loaded()) n += !m.read;
    return n;
}

int LayerInbox::mailCount() { return static_cast<int>(loaded().size()); }

// An index out of range yields a default Mail, unread and with zeros, so callers can draw it
// without a check of their own.
Mail LayerInbox::getMail(int i) {
    const auto& list = loaded();
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : Mail{};
}

void LayerInbox::removeMail(int i) {
    auto& list = loaded();
    if (i < 0 || i >= static_cast<int>(list.size())) return;
    const Mail target = list[i];
    // Mails carry no id, so equality finds the one to erase. From A, B, A with i at 2 the first A
    // goes, which leaves B, A.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == target) {
            list.erase(it);
            break;
        }
    }
    // Saved before the notice, because a listener that asks for mails when the list is empty makes
    // it load from the text again.
    saveMails();
    postNotice(notice::mail_changed);
}

std::string LayerInbox::rankText(int kind) {
    const std::string rank = getLanguage() == 0 ? ordinal(kind) + " " : std::to_string(kind) + " ";
    return getStringById(kMailTextId) + " " + rank + getStringById(kMailText2Id);
}

bool LayerInbox::init() {
    if (!ui::PopupScreen::init() || !openPopup(pool::layer_inbox_csb, 20)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    onButton(panel, {pool::close_button}, [this] {
        if (close()) playEffect(sfx::browser_accessiblequickly_bol_cough);
    });
    emptyGroup_ = child(panel, {pool::empty_group});
    listGroup_ = child(panel, {pool::list_group});
    list_ = child<engine::ui::ScrollView>(listGroup_, {pool::scroll_view});
    mailText_ = child<engine::ui::Text>(listGroup_, {pool::description});
    readMark_ = child(listGroup_, {pool::read_mark});
    amount_ = child<engine::ui::Text>(listGroup_, {pool::coin_amount});
    unreadNote_ = child(listGroup_, {pool::unread_note});
    claimButton = onButton(listGroup_, {pool::claim_button_b}, [this] { claim(); });
    deleteButton = onButton(listGroup_, {pool::delete_button}, [this] { deleteSelected(); });
    selected = 0;
    loaded();
    return true;
}

void LayerInbox::refreshView() {
    setLabelText(textChild(child({pool::panel_frame, pool::panel, pool::title_picture})), kTitleId);
    setLabelText(textChild(poolChild(emptyGroup_, pool::node_2145x)), kEmptyId, 2);
    setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(listGroup_, pool::holding_list_title)), kListTitleId);
    setLabelText(textChild(claimButton), kClaimId);
    setLabelText(textChild(unreadNote_), kUnreadId);
    const int count = mailCount();
    if (emptyGroup_ != nullptr) emptyGroup_->setVisible(count == 0);
    if (listGroup_ != nullptr) listGroup_->setVisible(count > 0);
    if (count == 0) return;
    // Rows are rebuilt when their number differs from the mail count. A change of selection or
    // read state redraws the existing ones in place.
    if (static_cast<int>(rows.size()) != count && list_ != nullptr) {
        for (NodeInboxItem* row : rows) row->removeFromParent();
        rows.clear();
        // Up to three rows fit the minimum height. Positions count from the bottom, so row 0 goes
        // to the top: five mails give a height of 550 with rows at 440 down to 0, three give 365
        // with rows at 255, 145 and 35.
        const float height = count > 3 ? kRowHeight * count : kMinListHeight;
        list_->setInnerContainerSize({kListWidth, height});
        for (int i = 0; i < count; ++i) {
            auto* row = NodeInboxItem::create();
            if (row == nullptr) continue;
            row->bindInbox(this, i);
            row->setPosition(19, height - kRowHeight * (i + 1));
            list_->getInnerContainer()->addChild(row);
            rows.push_back(row);
        }
    }
    // bindInbox and the notice draw a row without highlight, so the selected row gets it here.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) rows[i]->refreshView(i == selected);
    const Mail mail = getMail(selected);
    setLabelText(mailText_, rankText(mail.kind), 4);
    setLabelText(amount_, formatThousands(mail.value));
    // selected can be -1 after the list has been emptied. getMail then returns an unread default
    // Mail, and without this test the claim button would be offered for it.
    const bool valid = selected >= 0 && selected < count;
    if (claimButton != nullptr) claimButton->setVisible(valid && !mail.read);
    if (unreadNote_ != nullptr) unreadNote_->setVisible(valid && !mail.read);
    if (readMark_ != nullptr) readMark_->setVisible(valid && mail.read);
    if (deleteButton != nullptr) deleteButton->setVisible(valid && mail.read);
}

void LayerInbox::setSelected(int i) {
    selected = i;
    refreshView();
}

void LayerInbox::claim() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    auto& list = loaded();
    if (selected < 0 || selected >= static_cast<int>(list.size()) || list[selected].read) return;
    // Marked and saved before the coins are paid, so a second tap finds the mail read and returns
    // above.
    list[selected].read = true;
    saveMails();
    const int coins = list[selected].value;
    refreshView();
    postNotice(notice::mail_changed);
    // The flight belongs to the scene and credits the coins at once; the popup may close first.
    engine::Node* scene = getParent() != nullptr ? getParent() : this;
    engine::Vec2 end = ItemCoinsCount::state().endPos;
    if (SceneHome::instance != nullptr) {
        if (engine::Node* place = SceneHome::instance->iconPlace(HomeIcon::Coins))
            end = place->getParent()->convertToWorldSpace(place->getPosition()) - engine::Vec2(kCoinTargetShift, 0);
    }
    const engine::Vec2 start = amount_ != nullptr ? amount_->convertToWorldSpace(engine::Vec2(50, 50)) : engine::Vec2(640, 360);
    ItemCoinsCount::showCoinsEffect(scene, start, end, coins);
}

void LayerInbox::deleteSelected() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (selected < 0 || selected >= mailCount()) return;
    removeMail(selected);
    // With three mails and the last one selected, 2 becomes 1. Otherwise the index stays and now
    // names the mail that moved up. Deleting a single mail gives -1, and refreshView shows the
    // empty group.
    if (selected >= mailCount()) selected = mailCount() - 1;
    refreshView();
}

bool NodeInboxItem::init() {
    if (!engine::Node::init()) return false;
    ui::LoadedLayout layout = ui::loadLayout(pool::node_inbox_item_csb);
    // A row without its layout still counts as created: root_ stays null, refreshView returns at
    // once, and the popup's row count still matches the mails.
    if (!layout) return true;
    root_ = layout.node;
    addChild(root_);
    if (layout.timeline) {
        root_->runAction(layout.timeline.get());
        layout.timeline->gotoFrameAndPause(0);
        // A plain pointer that doesn't own the timeline. layout ends with this function, so the
        // action running on root_ has to keep the timeline alive.
        timeline_ = layout.timeline.get();
    }
    button = dynamic_cast<engine::ui::Button*>(poolChild(root_, pool::touch_button));
    if (button != nullptr) {
        // Lets touches pass on to the scroll view, so the list can be dragged from a row.
        button->setSwallowTouches(false);
        button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            // Reacts when the finger lifts on the button, not on press or drag. inbox_ is null
            // until bindInbox has run.
            if (type != engine::ui::Widget::TouchEventType::ENDED || inbox_ == nullptr) return;
            playEffect(sfx::browser_accessiblequickly_rva_minkowski);
            inbox_->setSelected(index_);
        });
    }
    observeNotice(this, notice::mail_changed, [this] { refreshView(false); });
    return true;
}

// The notice callback captures this, and rows are discarded at each rebuild, so a row must take
// its observer with it.
NodeInboxItem::~NodeInboxItem() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void NodeInboxItem::bindInbox(LayerInbox* inbox, int index) {
    inbox_ = inbox;
    index_ = index;
    refreshView(false);
}

void NodeInboxItem::refreshView(bool highlighted) {
    if (root_ == nullptr) return;
    // Fetched by index each time, so the row shows whatever mail now stands at its place. After a
    // delete the last row may point past the end and draws a default Mail until the rebuild.
    const Mail mail = LayerInbox::getMail(index_);
    engine::Node* holder = poolChild(root_, pool::touch_button);
    if (engine::Node* light = poolChild(holder, pool::highlight)) light->setVisible(highlighted);
    const engine::Color3B colour = mail.read ? engine::Color3B(131, 131, 131) : engine::Color3B(195, 116, 54);
    auto* age = dynamic_cast<engine::ui::Text*>(poolChild(holder, pool::node_498x));
    auto* caption = dynamic_cast<engine::ui::Text*>(poolChild(holder, pool::title_text));
    auto* line = dynamic_cast<engine::ui::Text*>(poolChild(holder, pool::line));
    setLabelText(caption, kTitleId);
    setLabelText(line, 543, 2);
    // Whole days, rounded down: an age of 172799 seconds shows "1D", one second more "2D".
    setLabelText(age, std::to_string((getNowSecs() - mail.time) / 86400) + "D");
    for (engine::ui::Text* text : {age, caption, line})
        if (text != nullptr) text->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    if (engine::Node* grey = poolChild(holder, pool::node_2162x)) grey->setVisible(mail.read);
    // The timeline never runs on its own here; its first two frames serve as the unread and the
    // read look.
    if (timeline_ != nullptr) timeline_->gotoFrameAndPause(mail.read ? 1 : 0);
}

}  // namespace peaks::home
