#pragma once

class QWidget;

// The shared services and the promotion feeds as the program starts them. The rate, news and
// tools feeds get a reader only when `readFeeds` (the build's feed switch) is on, and even then
// a build that names no download host gives them no address: a default build reads nothing.
class ProgramServices {
public:
    // Installs the makers of the analytics centre and the rate manager; before their first use.
    static void install(bool readFeeds);
    // What the news and the tools catalogue need of the main window and the settings.
    static void setUpNews(QWidget& window, bool readFeeds);
};
