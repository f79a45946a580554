/*
 * Checks a callable wrapper that keeps small targets inside itself and puts large ones on the
 * heap. Targets capture a shared pointer, so its use count shows how many copies of a capture are
 * alive, and results show that copies, moves and emptiness behave.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/base/InlineFunction.h"

using engine::InlineFunction;

namespace {

using Fn = InlineFunction<int(int)>;

// Each target adds what it holds; the shared pointer counts the live copies of its capture.
TEST(InlineFunction, TargetsSmallOrWrappedStayInsideLargeOnesGoToTheHeap) {
    auto held = std::make_shared<int>(5);
    // Holds its own copy of the pointer, which makes the base count 2 before any case is built.
    const std::function<int(int)> wrapped = [held](int x) { return x + *held; };
    std::array<char, 64> big{};
    big[63] = 7;
    struct Case {
        const char* name;
        Fn fn;
        bool inside;
        int result;
    } cases[] = {
        {"pointer-sized capture", Fn([held](int x) { return x + *held; }), true, 6},
        {"a std::function", Fn(wrapped), true, 6},
        {"a std::function beside a pointer", Fn([p = held.get(), wrapped](int x) { return wrapped(x) + *p; }), true, 11},
        {"a large capture", Fn([big, held](int x) { return x + big[63] + *held; }), false, 13},
        {"a plain function", Fn(+[](int x) { return -x; }), true, -1},
    };
    // The same steps run for inline and heap targets: a copy leaves its source usable, and a move
    // empties its source. Both locals end with the pass, so they add nothing to the count checked
    // later.
    for (Case& c : cases) {
        EXPECT_EQ(c.fn.storedInline(), c.inside) << c.name;
        EXPECT_EQ(c.fn(1), c.result) << c.name;
        Fn copy = c.fn;
        Fn moved = std::move(copy);
        EXPECT_FALSE(copy) << c.name;
        EXPECT_EQ(moved(1), c.result) << c.name;
        EXPECT_EQ(c.fn(1), c.result) << c.name << ": the copy's source still holds its target";
    }
    // held, wrapped's copy and one per case that holds it (the plain function holds none).
    EXPECT_EQ(held.use_count(), 2 + 4);
    // Assigning nullptr destroys the target, and with it the captured pointer.
    for (Case& c : cases) c.fn = nullptr;
    EXPECT_EQ(held.use_count(), 2);
}

// The copy starts from n = 1 and counts on alone to 3 while the original reaches 2. Assigning the
// original over it sets it back to 2, so its next call gives 3, and the replaced capture is freed.
TEST(InlineFunction, CopiesKeepTheirOwnStateAndEndTheirCaptures) {
    auto held = std::make_shared<int>(0);
    InlineFunction<int()> counter = [n = 0, held]() mutable { return ++n; };
    EXPECT_EQ(counter(), 1);
    InlineFunction<int()> copy = counter;
    EXPECT_EQ(copy(), 2);
    EXPECT_EQ(copy(), 3);
    EXPECT_EQ(counter(), 2);
    copy = counter;
    EXPECT_EQ(copy(), 3);
    EXPECT_EQ(held.use_count(), 3);
    {
        InlineFunction<int()> gone = std::move(copy);
        EXPECT_EQ(held.use_count(), 3);
    }
    EXPECT_EQ(held.use_count(), 2);
}

// An empty std::function or null function pointer is not stored as a target, so the wrapper tests
// false. Calling it returns a zero value rather than throwing as an empty std::function would.
TEST(InlineFunction, EmptyTargetsLeaveItEmptyAndCallingItDoesNothing) {
    InlineFunction<void()> fromEmpty = std::function<void()>();
    InlineFunction<void()> fromNull = nullptr;
    void (*none)() = nullptr;
    InlineFunction<void()> fromNullPointer = none;
    InlineFunction<int()> empty;
    EXPECT_FALSE(fromEmpty);
    EXPECT_FALSE(fromNull);
    EXPECT_FALSE(fromNullPointer);
    fromEmpty();
    EXPECT_EQ(empty(), 0);
}

}  // namespace
