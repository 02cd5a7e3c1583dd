/*
 * Checks a tree of progress nodes in which fractions rise from children to parents as weighted
 * means, while cancels pass down from a node to those below it. The early cases drive nodes from
 * one thread with known steps, weights and messages. The last one lets a worker rebuild the
 * children of a root that the test thread reads and then kills.
 */
#include "foundation/progress.h"

#include <doctest/doctest.h>

#include <thread>

TEST_CASE("a node's fraction follows its steps and never passes 1")
{
    kr::progress node;
    node.Begin(4);
    node.Step();
    CHECK(node.Fraction() == 0.25);
    CHECK(node.Step(9));
    CHECK(node.Fraction() == 1.0);

    node.Begin(8);
    node.SetFraction(0.26);
    CHECK(node.Fraction() == 0.26);
    // The fraction 0.26 of 8 steps is 2.08, which counts as two steps done, so this one lands on 3
    // of 8.
    node.Step();
    CHECK(node.Fraction() == 3.0 / 8.0);

    node.Begin(0);
    node.Step();
    CHECK(node.Fraction() == 1.0);
}

TEST_CASE("a parent shows the weighted mean of its children until it is complete")
{
    kr::progress parent;
    parent.Split({2.0, -1.0, 1.0, 1.0});
    parent.Child(0)->Done();
    parent.Child(1)->Done();
    // The weight of -1 counts as nothing: 2 done of 2 + 0 + 1 + 1 gives 0.5.
    CHECK(parent.Fraction() == 0.5);
    CHECK(parent.Child(7) == parent.Child(3));

    parent.Finish();
    CHECK(parent.Fraction() == 1.0);
    // New work withdraws the completion set by Finish, which left the children as they were: 2
    // done of 4 + 4 gives 0.25.
    parent.AddChild(4.0, L"");
    CHECK(parent.Fraction() == 0.25);

    parent.Split({0.0, 0.0});
    parent.Child(0)->Done();
    CHECK(parent.Fraction() == 0.0);
}

TEST_CASE("the message handed out is that of the work that moved")
{
    kr::progress parent;
    parent.SetMessage(L"shared");
    parent.Split(2);
    parent.Child(1, L"own");
    parent.SetMessage(L"later");

    kr::progress::message_ptr shown;
    parent.Fraction(shown);
    CHECK(*shown == L"own");
    parent.Child(0)->Step();
    parent.Fraction(shown);
    CHECK(*shown == L"shared");

    shown.reset();
    parent.Child(1)->Step();
    // A read without a message still takes note of the step, so the next read finds nothing moved
    // and leaves the pointer null.
    parent.Fraction();
    parent.Fraction(shown);
    CHECK_FALSE(shown);
}

TEST_CASE("a cancel reaches all below the node and is never lost")
{
    kr::progress root;
    const auto stage = root.AddChild();
    const auto child = stage->AddChild();
    const auto earlyFlag = child->KillFlag();
    CHECK_FALSE(earlyFlag->killed);

    stage->Kill();
    CHECK_FALSE(root.Killed());
    CHECK(earlyFlag->killed);
    CHECK(child->KillFlag()->killed);
    child->Begin(5);
    CHECK_FALSE(child->Step());
    stage->Split(2);
    CHECK(stage->Child(1)->Killed());
}

TEST_CASE("a worker that keeps starting new phases stops when another thread reads and cancels")
{
    kr::progress root;
    std::atomic<int> phases = 0;
    std::jthread worker([&] {
        do {
            root.Begin(1, L"phase");
            root.Split(3);
            ++phases;
        } while (root.Child(2)->Step());
    });
    kr::progress::message_ptr shown;
    while (phases < 200)
        root.Fraction(shown);
    root.Kill();
    worker.join();
    CHECK(root.Child(0)->Killed());
}
