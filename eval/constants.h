#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace dalvino {

// The user's named constants: name to value text. Names are compared by
// Unicode case folding, so "σας" and "ΣΑΣ" are one name. The value stays
// text until an expression uses it.
class Constants {
public:
    struct Entry {
        QString name;
        QString value;
    };

    void Clear() { entries_.clear(); }
    // Adds the entry unless the name is already present; returns whether it was added.
    bool Add(const QString &name, const QString &value);
    std::optional<QStringView> Find(QStringView name) const;
    bool Contains(QStringView name) const { return Find(name).has_value(); }

    const std::vector<Entry> &entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
};

} // namespace dalvino
