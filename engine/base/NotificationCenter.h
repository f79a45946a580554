#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named notifications without payload, delivered synchronously in the order observers were
// added. Observers may be added or removed from inside a callback: a removed observer gets
// nothing more from the running post, and one added during a post first hears the next post.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();
    static void destroyInstance();

    void addObserver(void* target, const std::string& name, std::function<void()> callback);
    void removeObserver(void* target, const std::string& name);
    void removeAllObservers(void* target);
    void postNotification(std::string_view name);

private:
    struct Observer {
        void* target;
        std::string name;
        std::function<void()> callback;
        bool removed = false;
    };
    NotificationCenter() = default;
    ~NotificationCenter();
    template <class Pred>
    void removeIf(Pred pred);

    // Shared so a post in progress keeps the observers it is calling alive.
    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
