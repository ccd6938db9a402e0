/*
 * Constructs the container as a child widget without a content view.
 */
#include "Space_Atlas/app/MainContentContainer.h"

MainContentContainer::MainContentContainer(QWidget* parent)
    : QWidget(parent)
{
}
