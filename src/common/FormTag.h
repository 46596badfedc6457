#pragma once

#include <QString>

// The tag a window carries through its two-step load. It reads "Loading"
// while the load handler runs and "Loaded" after it; the first resize that
// follows (the one that comes with the window's first show) finds "Loaded",
// clears the tag and loads the data, so the data loads once. A resize while
// the tag reads "Loading" does nothing.
class FormTag {
public:
    const QString& text() const { return m_text; }

    void beginLoad();
    void endLoad();
    bool isLoading() const;

    // True once, on the first call after the load ended; clears the tag.
    bool takeFirstLoad();

private:
    QString m_text;
};
