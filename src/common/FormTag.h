#pragma once

#include <QString>

// The tag a window carries through its two-step load. It reads "Loading"
// while the load handler runs and "Loaded" after it; the first resize that
// follows (the one that comes with the window's first show) finds "Loaded",
// clears the tag and loads the data, so the data loads once. Change handlers
// ignore the grid's changes while it reads "Loading" or "Updating", so that
// the window's own writes never count as edits.
class FormTag {
public:
    static QString loading();
    static QString loaded();
    static QString updating();

    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

    void beginLoad() { m_text = loading(); }
    void endLoad() { m_text = loaded(); }
    bool isLoading() const { return m_text == loading(); }
    // The window is writing its own data: "Loading" or "Updating".
    bool isBusy() const { return isLoading() || m_text == updating(); }

    // True once, on the first call after the load ended; clears the tag.
    bool takeFirstLoad();

private:
    QString m_text;
};
