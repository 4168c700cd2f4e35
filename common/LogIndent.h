#pragma once
// Raises the renderer log's indentation for the lifetime of a scope, also
// when an exception leaves it early.

#include <ai_msg.h>

class LogIndent
{
public:
    explicit LogIndent(int tabs = 2) : m_tabs(tabs) { AiMsgTab(m_tabs); }
    ~LogIndent() { AiMsgTab(-m_tabs); }
    LogIndent(const LogIndent&) = delete;
    LogIndent& operator=(const LogIndent&) = delete;

private:
    int m_tabs;
};
