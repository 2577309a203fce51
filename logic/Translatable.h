#pragma once

// A text a person sees or hears, as the core keeps it: written in Russian, the language of the
// trainer's sources, with the context a translation is looked up in. The front end shows it
// translated; lupdate finds each one by the macro's name (translations/CMakeLists.txt says so).
namespace figuron {

struct TText {
  const char* context;
  const char* source;
};

}  // namespace figuron

#define FIGURON_TRANSLATE_NOOP(context, source) (::figuron::TText{context, source})
