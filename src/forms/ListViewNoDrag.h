#pragma once

#include "forms/ContainedDragView.h"

#include <QListView>

/// A list whose rows cannot be dragged out of it, and which tells when the pointer leaves it.
class ListViewNoDrag : public ContainedDragView<QListView> {
    Q_OBJECT

public:
    explicit ListViewNoDrag(QWidget* parent = nullptr) : ContainedDragView(parent) {}

signals:
    void mouseExit();

protected:
    void leaveEvent(QEvent*) override { emit mouseExit(); }
};
