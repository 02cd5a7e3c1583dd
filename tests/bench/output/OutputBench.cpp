/*
 * Measures how fast three outputs take the same long run of linear feeds: a built-in
 * post-processor, one loaded from a script file, and a time estimate. All of them go through
 * feedSpiral over one shared list of points, so their times can be compared.
 */
#include "output/CCalcTimeOutput.h"
#include "output/CPostBrantle.h"
#include "output/CPostJavaScript.h"
#include "output/PostProcessorList.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

/// A million short feeds along a wavy spiral, each of which changes all three axes.
const std::vector<Point>& spiral()
{
    static const std::vector<Point> points = [] {
        std::vector<Point> made;
        for (int i = 0; i < 1'000'000; ++i) {
            // The radius grows from 20 to just under 120 and z stays between -3 and -1, so the
            // spiral lies within the stock that postSpiral sets.
            const double radius = 20.0 + i * 1e-4;
            made.emplace_back(radius * std::cos(i * 0.01), radius * std::sin(i * 0.01), std::sin(i * 0.3) - 2.0);
        }
        return made;
    }();
    return points;
}

void feedSpiral(COutput& output)
{
    output.SetFeedRate(1500.0);
    for (const Point& point : spiral())
        output.Linear(point);
}

void postSpiral(benchmark::State& state, PostProcessor& post)
{
    // The list is built on the first call and then kept; calling it here keeps that cost out of
    // the timed loop.
    spiral();
    for (auto _ : state) {
        post.Begin();
        post.SetStock(Point(-150, -150, -10), Point(150, 150, 0));
        post.SetSourceFilename("spiral");
        post.Open();
        feedSpiral(post);
    }
    if (!post.errorText().empty())
        state.SkipWithError(post.errorText().c_str());
}

void post_builtin(benchmark::State& state)
{
    postSpiral(state, *makeBuiltinPost(kr::Dimension::Millimetres));
}

void post_script(benchmark::State& state)
{
    postSpiral(state, *loadPostProcessor(QString(BuiltinPostsFolder) + "tessmar.post", kr::Dimension::Millimetres));
}

void estimate_time(benchmark::State& state)
{
    spiral();
    for (auto _ : state) {
        CCalcTimeOutput estimate;
        feedSpiral(estimate);
        // Without a use of the result, the compiler could drop work that only serves to compute
        // it.
        benchmark::DoNotOptimize(estimate.GetFeedTime());
    }
}

} // namespace

BENCHMARK(post_builtin)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(post_script)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(estimate_time)->UseRealTime()->Unit(benchmark::kMillisecond);
