/*
 * Detaches a dying handler from its view, whose raw pointer would otherwise dangle.
 */
#include "view/CADEventHandler.h"

#include "view/CADView.h"

CADEventHandler::~CADEventHandler()
{
    if (m_handledView)
        m_handledView->setEventHandler(nullptr);
}
