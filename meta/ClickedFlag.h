#pragma once

// The clicked flag of a screen whose buttons act once per showing: the first Take wins until the
// screen is shown again.
class ClickedFlag {
public:
    [[nodiscard]] bool Take()
    {
        if (m_clicked) {
            return false;
        }
        m_clicked = true;
        return true;
    }
    void Reset() { m_clicked = false; }
    [[nodiscard]] bool IsSet() const { return m_clicked; }

private:
    bool m_clicked = false;
};
