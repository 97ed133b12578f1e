/*
 * Checks when two Callbacks count as equal, that calling one reaches its method, function or
 * lambda with the right arguments, and that an empty one is false and does nothing. Counter,
 * Derived and FreeFunction record their calls so a test can see the effect. Other, Peek and
 * OtherFreeFunction are there only to be compared.
 */
#include "core/Callback.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Counter {
    int hits = 0;
    int sum = 0;
    void Hit() { ++hits; }
    void Other() {}
    void Add(int value) { sum += value; }
    void Peek() const {}
};

struct Base {
    virtual ~Base() = default;
    virtual void Speak() { said = "base"; }
    std::string said;
};

struct Derived : Base {
    void Speak() override { said = "derived"; }
};

int freeCalls = 0;
void FreeFunction() {
    ++freeCalls;
}
void OtherFreeFunction() {}

}  // namespace

TEST(Callback, IdentityIsTheObjectAndTheOperation) {
    Counter a, b;
    auto lambda = [&a] { a.Hit(); };
    // Each conversion from a lambda gets its own identity, so lambdaCopy and fromLambda differ
    // although they do the same thing. Copying an existing Callback keeps the identity, so to
    // remove or find one by comparison, hold on to the Callback and not the lambda.
    Callback<> lambdaCopy = lambda;
    Callback<> fromLambda = lambda;
    Callback<> sameLambdaCopy = fromLambda;

    struct Case {
        const char* name;
        Callback<> left, right;
        bool isEqual;
    };
    // The const rows cast the object to pair it with a const method. FreeFunction and
    // &FreeFunction are the same pointer, so that row must be equal. Binding a null object must
    // give the same as an empty Callback, not one that would call through null.
    const Case cases[] = {
        {"same object and method", Callback<>::Bind(&a, &Counter::Hit),
         Callback<>::Bind(&a, &Counter::Hit), true},
        {"other object", Callback<>::Bind(&a, &Counter::Hit), Callback<>::Bind(&b, &Counter::Hit),
         false},
        {"other method", Callback<>::Bind(&a, &Counter::Hit), Callback<>::Bind(&a, &Counter::Other),
         false},
        {"const method", Callback<>::Bind(static_cast<const Counter*>(&a), &Counter::Peek),
         Callback<>::Bind(static_cast<const Counter*>(&a), &Counter::Peek), true},
        {"free function", FreeFunction, &FreeFunction, true},
        {"other free function", FreeFunction, OtherFreeFunction, false},
        {"copies of one callback from a lambda", fromLambda, sameLambdaCopy, true},
        {"one lambda made into two callbacks", lambdaCopy, fromLambda, false},
        {"empty and empty", Callback<>(), nullptr, true},
        {"empty and bound", Callback<>(), Callback<>::Bind(&a, &Counter::Hit), false},
        {"null object binds empty", Callback<>::Bind(static_cast<Counter*>(nullptr), &Counter::Hit),
         Callback<>(), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.left == c.right, c.isEqual) << c.name;
}

TEST(Callback, CallsWhatItIsBoundTo) {
    Counter counter;
    Callback<>::Bind(&counter, &Counter::Hit)();
    EXPECT_EQ(counter.hits, 1);

    // The counter is global, so it is reset here to make the expected 1 independent of earlier
    // calls.
    freeCalls = 0;
    Callback<> free = FreeFunction;
    free();
    EXPECT_EQ(freeCalls, 1);

    Callback<int> add = Callback<int>::Bind(&counter, &Counter::Add);
    // Two calls add 4 and 5, which shows that a Callback can be reused and passes its argument
    // each time.
    add(4);
    add(5);
    EXPECT_EQ(counter.sum, 9);

    std::string seen;
    // Captures seen by reference, so seen has to outlive the Callback.
    Callback<const std::string&, int> two = [&seen](const std::string& s, int n) {
        seen = s + std::to_string(n);
    };
    two("level", 12);
    EXPECT_EQ(seen, "level12");

    Derived derived;
    // Bound through the base class's method pointer, yet the call is still virtual and must reach
    // the override.
    Callback<>::Bind(&derived, &Base::Speak)();
    EXPECT_EQ(derived.said, "derived");
}

TEST(Callback, EmptyIsFalseAndDoesNothing) {
    Callback<> empty;
    Callback<int> alsoEmpty = nullptr;
    EXPECT_FALSE(empty);
    EXPECT_FALSE(alsoEmpty);
    // There is nothing to assert here: the test passes this point only if calling an empty
    // Callback returns normally.
    empty();
    alsoEmpty(3);
    Counter counter;
    EXPECT_TRUE(Callback<>::Bind(&counter, &Counter::Hit));
    // Target gives the address of the bound object, and null when nothing is bound.
    EXPECT_EQ(Callback<>::Bind(&counter, &Counter::Hit).Target(), &counter);
    EXPECT_EQ(empty.Target(), nullptr);
}
