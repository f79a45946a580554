#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

// A copyable callable like std::function, whose target lives inside it when it fits in
// Capacity bytes: the callbacks the game hands to actions capture a pointer or two, or a
// std::function, and storing them this way keeps starting a step off the heap. Larger
// targets go to the heap. Made from any callable, so call sites pass their lambdas as before.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InlineFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InlineFunction(F&& f) {
        // An empty std::function or null pointer stays empty.
        if constexpr (std::is_constructible_v<bool, const D&>) {
            if (!static_cast<bool>(f)) return;
        }
        if constexpr (fitsInline<D>()) {
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
            ops_ = &inlineOps<D>;
        } else {
            ::new (static_cast<void*>(storage_)) D*(new D(std::forward<F>(f)));
            ops_ = &heapOps<D>;
        }
    }

    InlineFunction(const InlineFunction& o) : ops_(o.ops_) {
        if (ops_) ops_->copy(o.storage_, storage_);
    }
    // Not noexcept: a target kept inside may copy when moved (a captured const std::function).
    InlineFunction(InlineFunction&& o) : ops_(o.ops_) {
        if (ops_) ops_->move(o.storage_, storage_);
        o.ops_ = nullptr;
    }
    InlineFunction& operator=(const InlineFunction& o) {
        if (this != &o) {
            InlineFunction copy(o);
            *this = std::move(copy);
        }
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& o) {
        if (this != &o) {
            reset();
            if (o.ops_) {
                o.ops_->move(o.storage_, storage_);
                ops_ = o.ops_;
                o.ops_ = nullptr;
            }
        }
        return *this;
    }
    ~InlineFunction() { reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Calling an empty one does nothing (and returns a default R).
    R operator()(Args... args) const {
        if (!ops_) {
            if constexpr (std::is_void_v<R>) return;
            else return R();
        }
        return ops_->call(const_cast<unsigned char*>(storage_), std::forward<Args>(args)...);
    }
    // True when the target lives inside (tests check what stays off the heap).
    bool storedInline() const { return ops_ && ops_->inlined; }

    template <class F>
    static constexpr bool fitsInline() {
        return sizeof(F) <= Capacity && alignof(F) <= kAlign;
    }

private:
    struct Ops {
        R (*call)(void*, Args&&...);
        void (*copy)(const void* from, void* to);
        void (*move)(void* from, void* to);  // leaves `from` destroyed
        void (*destroy)(void*) noexcept;
        bool inlined;
    };

    template <class D>
    static constexpr Ops inlineOps = {
        [](void* s, Args&&... a) -> R { return (*static_cast<D*>(s))(std::forward<Args>(a)...); },
        [](const void* from, void* to) { ::new (to) D(*static_cast<const D*>(from)); },
        [](void* from, void* to) {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](void* s) noexcept { static_cast<D*>(s)->~D(); },
        true,
    };
    template <class D>
    static constexpr Ops heapOps = {
        [](void* s, Args&&... a) -> R { return (**static_cast<D**>(s))(std::forward<Args>(a)...); },
        [](const void* from, void* to) { ::new (to) D*(new D(**static_cast<D* const*>(from))); },
        [](void* from, void* to) { ::new (to) D*(*static_cast<D**>(from)); },
        [](void* s) noexcept { delete *static_cast<D**>(s); },
        false,
    };

    void reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }

    // Pointer alignment, not the widest: a wrapper that holds one of these beside a pointer
    // then fits the next size up with no padding.
    static constexpr std::size_t kAlign = alignof(void*);
    alignas(kAlign) unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
