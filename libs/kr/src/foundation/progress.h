#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kr {

/// A cancellation flag for work that cannot poll a progress node itself. It is set at most once and never cleared.
struct kill_flag_t {
    std::atomic<bool> killed{false};
};

/// One node of a tree of weighted stages, through which a calculation reports how far it has come and learns that it
/// should stop. The worker advances and polls it; another thread reads and may kill it. All members are thread-safe.
///
/// A killed node stays killed, so work that is restarted needs a new node.
class progress {
public:
    using message_ptr = std::shared_ptr<std::wstring>;

    static std::shared_ptr<progress> Create();

    progress() = default;
    progress(const progress&) = delete;
    progress& operator=(const progress&) = delete;

    /// Starts a phase of `steps` steps and forgets the children and the kill flags handed out so far.
    void Begin(int steps = 1);
    void Begin(int steps, const std::wstring& text);

    /// These three return false once the node is killed.
    bool Step(int steps = 1);
    bool SetCount(int stepsDone);
    bool SetFraction(double value);

    /// Both mark the node complete, whatever its children say; Done also moves the count to the total.
    void Done();
    void Finish();

    /// Children that shared the previous message keep it.
    void SetMessage(std::wstring text);

    /// Replaces the children by new ones that share this node's message.
    void Split(int parts);
    void Split(const std::vector<double>& partWeights);

    std::shared_ptr<progress> AddChild();
    std::shared_ptr<progress> AddChild(const std::wstring& text);
    /// With an empty text the child shares this node's message.
    std::shared_ptr<progress> AddChild(double weight, const std::wstring& text);

    /// An index past the end gives the last child; a node without children is given one.
    std::shared_ptr<progress> Child(int index);
    std::shared_ptr<progress> Child(int index, const std::wstring& text);

    /// Cancels this node, its descendants and their kill flags, present and future; never the parent.
    void Kill();
    bool Killed() const { return killed.load(std::memory_order_acquire); }
    std::shared_ptr<kill_flag_t> KillFlag();

    /// The overall fraction for display: a leaf's own, or the weighted mean of the children.
    double Fraction();
    /// Also hands out the message of the last leaf that has moved since the previous read, if there is one.
    double Fraction(message_ptr& currentMessage);

private:
    message_ptr Message();
    std::shared_ptr<progress> AppendChild(double weight, message_ptr childMessage);
    void StoreCount(long long stepsDone);

    // Lock order: structure_mutex before counter_mutex, and a parent's before its children's.
    std::mutex structure_mutex;
    std::vector<std::shared_ptr<progress>> children;
    std::vector<double> weights;
    std::vector<std::shared_ptr<kill_flag_t>> kill_flags;
    double last_read_fraction = -1.0;

    std::mutex counter_mutex;
    message_ptr message;
    int total = 1;
    int count = 0;

    std::atomic<double> fraction{0.0};
    std::atomic<bool> killed{false};
};

/// A number that no other call in this process returns.
int NextTaskId();

} // namespace kr
