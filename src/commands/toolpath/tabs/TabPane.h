#pragma once

#include "forms/SideForm.h"

/// The side form that is docked while holding tabs are placed. Their size is set in each toolpath, not here.
class TabPane : public SideForm {
    Q_OBJECT

public:
    TabPane();

signals:
    void done();
    void clearTabs();
};
