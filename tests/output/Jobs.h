/*
 * Builds what the output tests share: an end mill with a chosen speed, a built-in post loaded for
 * one unit, and a post opened on a small job.
 */
#pragma once

#include "machining/CTool.h"
#include "output/CPostJavaScript.h"
#include "output/PostProcessorList.h"

#include <doctest/doctest.h>

inline std::shared_ptr<CTool> endMill(int number, double diameter, int rpm = 18000)
{
    auto tool = CTool::CreateFlat(number, diameter, 19.0, diameter, 50.0, 2);
    tool->SetRPM(rpm);
    return tool;
}

inline std::shared_ptr<CPostJavaScript> definition(const QString& name, int units = kr::Dimension::Millimetres)
{
    auto post = loadPostProcessor(BuiltinPostsFolder + name + ".post", units);
    /* A post that fails to load ends the test before a caller can use the null pointer. */
    REQUIRE(post);
    return post;
}

inline void beginJob(PostProcessor& post)
{
    post.Begin();
    post.SetStock(Point(0, 0, -12.7), Point(300, 200, 0));
    post.SetSourceFilename("sign (é).vld");
    post.SetRetractHeight(5.0);
    post.SetFeedRate(100.0);
    post.Open();
}
