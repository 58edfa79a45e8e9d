#pragma once

#include "ui/help/helppage.h"

#include <QPointer>

#include <array>

namespace dalvino {

// The help pages: at most one window of each, shown beside the main
// window whenever its menu item is chosen.
class HelpPages final {
public:
    HelpPages() = default;
    ~HelpPages();
    HelpPages(const HelpPages &) = delete;
    HelpPages &operator=(const HelpPages &) = delete;

    // Creates the page if it is not open, shows it without modality, and puts
    // its outer top-left corner at the main window's outer top-right corner.
    HelpPage *ShowBeside(HelpTopic topic, const QWidget &mainWindow);
    // The open page of the topic, or null.
    HelpPage *page(HelpTopic topic) const;
    void CloseAll();

private:
    std::array<QPointer<HelpPage>, 4> pages_;
};

} // namespace dalvino
