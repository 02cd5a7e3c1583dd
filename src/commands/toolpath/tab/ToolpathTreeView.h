#pragma once

#include "forms/ContainedDragView.h"

#include <QTreeView>

/// The tree of groups and toolpaths. A dragged row shows as a picture of itself and cannot leave the tree.
class ToolpathTreeView : public ContainedDragView<QTreeView> {
    Q_OBJECT

public:
    explicit ToolpathTreeView(QWidget* parent = nullptr);

signals:
    void mouseExit();

protected:
    void leaveEvent(QEvent*) override { emit mouseExit(); }
    void decorateDrag(QDrag& drag, const QModelIndex& firstRow) override;
};
