#pragma once
#include <string>
#include <vector>

#include "core/ui/PopupScreen.h"

namespace engine::ui {
class ScrollView;
class Text;
}  // namespace engine::ui

namespace peaks::home {

// One reward mail: kind (the tournament rank), value (coins), read (claimed), time (game clock).
struct Mail {
    int kind = 0;
    int value = 0;
    bool read = false;
    int time = 0;
    bool operator==(const Mail&) const = default;
};

class NodeInboxItem;

// The inbox: the mails kept in "inbox_mails" and the popup that shows, pays and deletes them.
class LayerInbox : public ui::PopupScreen {
public:
    // Read mails this old (31 days or more) are dropped when the mails are loaded.
    static constexpr int kKeepSeconds = 2678399;

    static void addMail(int kind, int value, int time);
    static int getUnreadCount();
    static Mail getMail(int i);
    static int mailCount();
    static void loadMails();
    static void saveMails();
    // Removes the first mail equal to mail i.
    static void removeMail(int i);
    // "Your reward for rank 2nd ..." in English; other languages put the rank between the texts.
    static std::string rankText(int kind);

    ENGINE_CREATE_FUNC(LayerInbox)
    bool init() override;
    void refreshView() override;
    void setSelected(int i);

    int selected = 0;
    engine::ui::Button* claimButton = nullptr;
    engine::ui::Button* deleteButton = nullptr;
    std::vector<NodeInboxItem*> rows;

private:
    void claim();
    void deleteSelected();

    engine::Node* emptyGroup_ = nullptr;
    engine::Node* listGroup_ = nullptr;
    engine::ui::ScrollView* list_ = nullptr;
    engine::ui::Text* mailText_ = nullptr;
    engine::Node* readMark_ = nullptr;
    engine::ui::Text* amount_ = nullptr;
    engine::Node* unreadNote_ = nullptr;
};

// One row of the inbox list.
class NodeInboxItem : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeInboxItem)
    bool init() override;
    ~NodeInboxItem() override;
    void bindInbox(LayerInbox* inbox, int index);
    void refreshView(bool highlighted);

    engine::ui::Button* button = nullptr;

private:
    LayerInbox* inbox_ = nullptr;
    int index_ = 0;
    engine::Node* root_ = nullptr;
    engine::ActionTimeline* timeline_ = nullptr;
};

}  // namespace peaks::home
