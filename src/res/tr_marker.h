// Marks a text the program shows in the desktop's language. The core keeps the Japanese source text and
// hands it to the shell, which looks it up in the context given here (the same context the data it
// belongs to names). lupdate reads the macro as QT_TRANSLATE_NOOP (-tr-function-alias), so it finds these
// texts without the core seeing Qt.
#pragma once

#define KAPU_TR_NOOP(context, text) text
