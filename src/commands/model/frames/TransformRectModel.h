#pragma once

#include "commands/model/frames/TransformRect2.h"

class CADDoc;

/// The frame around one relief component. It follows the component, and each drag is one undo step.
class TransformRectModel : public TransformRect2 {
    Q_OBJECT

public:
    TransformRectModel(CADView* view, const QString& componentId);

private:
    void surroundComponent();
    void commitDrag();

    CADDoc* m_doc;
    QString m_componentId;
};
