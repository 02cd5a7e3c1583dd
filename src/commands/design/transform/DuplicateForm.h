#pragma once

#include "editing/Arrays.h"
#include "forms/SideForm.h"

/// What the copies keep of their sources.
class DuplicateForm : public SideForm {
    Q_OBJECT

public:
    explicit DuplicateForm(const DuplicateOptions& options);

signals:
    void optionsChanged(const DuplicateOptions& options);
    void done();
};
