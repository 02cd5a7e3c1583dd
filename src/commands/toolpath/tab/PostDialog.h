#pragma once

#include <QList>

class QWidget;
struct PostProcessorInfo;

/// Asks for one of `posts`, which is not empty, and for the output units. Returns its position and sets `metric`.
/// After Cancel, or OK on a definition that did not load, it returns `current` and leaves `metric` alone.
int choosePostProcessor(QWidget* parent, const QList<PostProcessorInfo>& posts, bool& metric, int current);
