#pragma once

#include <QWidget>

namespace dalvino {

enum class HelpTopic {
    Instructions, // frmodigies
    Annuities,    // frmranta
    General,      // frmgenika
    Tools,        // frmergaleia
};

// One help page: an ordinary top-level window showing one fixed page of
// Greek rich text. It owns nothing and does nothing but show the page.
class HelpPage final : public QWidget {
    Q_OBJECT
public:
    explicit HelpPage(HelpTopic topic);
};

} // namespace dalvino
