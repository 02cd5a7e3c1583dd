/*
 * Keeps the fraction, message and cancellation of a calculation in a tree of nodes. Workers move
 * the count or the fraction of a node; a reader asks a node further up, which walks down and forms
 * the weighted mean. The structure and the counters have separate mutexes, so a step need not wait
 * for a reader that is walking the tree. Kill runs down the same tree, and workers notice it at
 * their next poll.
 */
#include "foundation/progress.h"

#include <algorithm>
#include <limits>

namespace kr {

namespace {

constexpr int FirstTaskId = 19427;

/// Also turns NaN into 0.
double NonNegative(double weight)
{
    return weight > 0.0 ? weight : 0.0;
}

} // namespace

std::shared_ptr<progress> progress::Create()
{
    return std::make_shared<progress>();
}

void progress::Begin(int steps)
{
    const std::lock_guard structureLock(structure_mutex);
    const std::lock_guard counterLock(counter_mutex);
    total = steps;
    count = 0;
    fraction = 0.0;
    last_read_fraction = -1.0;
    // Workers may still hold and advance the dropped children, but these no longer count here, and
    // a later Kill of this node does not reach them.
    children.clear();
    weights.clear();
    kill_flags.clear();
}

void progress::Begin(int steps, const std::wstring& text)
{
    Begin(steps);
    SetMessage(text);
}

bool progress::Step(int steps)
{
    const std::lock_guard lock(counter_mutex);
    // The sum is formed in long long, so a large step cannot overflow before it is capped at the
    // total.
    StoreCount(static_cast<long long>(count) + steps);
    return !Killed();
}

bool progress::SetCount(int stepsDone)
{
    const std::lock_guard lock(counter_mutex);
    StoreCount(stepsDone);
    return !Killed();
}

void progress::StoreCount(long long stepsDone)
{
    count = static_cast<int>(std::min<long long>(stepsDone, total));
    // A phase without steps is complete; 0/0 would spoil the mean of every ancestor.
    fraction.store(total != 0 ? static_cast<double>(count) / total : 1.0, std::memory_order_relaxed);
}

bool progress::SetFraction(double value)
{
    const std::lock_guard lock(counter_mutex);
    // NaN fails the comparison and counts as complete.
    fraction = value <= 1.0 ? value : 1.0;
    constexpr double lowestCount = std::numeric_limits<int>::min();
    // Keeps the count in line for a later Step: after Begin(8), a fraction of 0.5 gives 4. The
    // lower bound matters for hugely negative fractions, whose conversion to int would be
    // undefined.
    count = total > 0 ? static_cast<int>(std::max(total * fraction, lowestCount)) : total;
    return !Killed();
}

void progress::Done()
{
    const std::lock_guard lock(counter_mutex);
    fraction = 1.0;
    count = total;
}

// Leaves the count alone, so a later Step computes the fraction from the old count again.
void progress::Finish()
{
    fraction = 1.0;
}

void progress::SetMessage(std::wstring text)
{
    auto replacement = std::make_shared<std::wstring>(std::move(text));
    const std::lock_guard lock(counter_mutex);
    message = std::move(replacement);
}

progress::message_ptr progress::Message()
{
    const std::lock_guard lock(counter_mutex);
    return message;
}

void progress::Split(int parts)
{
    Split(std::vector<double>(std::max(parts, 0), 1.0));
}

void progress::Split(const std::vector<double>& partWeights)
{
    const std::lock_guard lock(structure_mutex);
    fraction = 0.0;
    children.clear();
    weights.clear();
    for (const double weight : partWeights)
        AppendChild(weight, Message());
}

std::shared_ptr<progress> progress::AddChild()
{
    return AddChild(1.0, {});
}

std::shared_ptr<progress> progress::AddChild(const std::wstring& text)
{
    const std::lock_guard lock(structure_mutex);
    return AppendChild(1.0, std::make_shared<std::wstring>(text));
}

std::shared_ptr<progress> progress::AddChild(double weight, const std::wstring& text)
{
    const std::lock_guard lock(structure_mutex);
    return AppendChild(weight, text.empty() ? Message() : std::make_shared<std::wstring>(text));
}

/// The caller holds structure_mutex.
std::shared_ptr<progress> progress::AppendChild(double weight, message_ptr childMessage)
{
    auto child = Create();
    // The caller's lock keeps Kill out until the child is in the list, so a child either copies
    // the flag here or is reached by Kill.
    child->killed = Killed();
    child->message = std::move(childMessage);
    // An own fraction of 1 would override the new child's progress in Fraction.
    fraction = 0.0;
    weights.push_back(NonNegative(weight));
    children.push_back(child);
    return child;
}

std::shared_ptr<progress> progress::Child(int index)
{
    const std::lock_guard lock(structure_mutex);
    if (children.empty())
        return AppendChild(1.0, Message());
    return children[std::clamp(index, 0, static_cast<int>(children.size()) - 1)];
}

std::shared_ptr<progress> progress::Child(int index, const std::wstring& text)
{
    auto child = Child(index);
    child->SetMessage(text);
    return child;
}

void progress::Kill()
{
    const std::lock_guard lock(structure_mutex);
    killed = true;
    for (const auto& child : children)
        child->Kill();
    for (const auto& flag : kill_flags)
        flag->killed = true;
}

std::shared_ptr<kill_flag_t> progress::KillFlag()
{
    auto flag = std::make_shared<kill_flag_t>();
    // Kill takes the same lock, so the flag either copies the killed state or is listed in time to
    // be set.
    const std::lock_guard lock(structure_mutex);
    flag->killed = Killed();
    kill_flags.push_back(flag);
    return flag;
}

double progress::Fraction()
{
    message_ptr ignored;
    return Fraction(ignored);
}

double progress::Fraction(message_ptr& currentMessage)
{
    const std::lock_guard lock(structure_mutex);
    const double own = fraction;
    if (children.empty()) {
        // The remembered fraction starts at -1, so the first read of a leaf at 0 counts as
        // movement and hands out its message.
        if (own != last_read_fraction)
            currentMessage = Message();
        last_read_fraction = own;
        return own;
    }
    // Done or Finish on a node with children takes precedence over their mean.
    if (own >= 1.0)
        return 1.0;

    // Weights 1 and 3 with child fractions 1.0 and 0.5 give (1 + 1.5) / 4 = 0.625.
    double weightedSum = 0.0;
    double totalWeight = 0.0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        weightedSum += weights[i] * children[i]->Fraction(currentMessage);
        totalWeight += weights[i];
    }
    // If all weights are 0, the children cannot move the result and it stays 0 until this node
    // itself is complete.
    return totalWeight > 0.0 ? weightedSum / totalWeight : 0.0;
}

int NextTaskId()
{
    static std::atomic<int> next{FirstTaskId};
    return next++;
}

} // namespace kr
