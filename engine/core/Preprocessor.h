#pragma once

// Preprocessor helpers behind the declaration macros (NAMED_ENUM, JSON_FIELDS).
//
// ENGINE_PP_FOR_EACH(macro, data, a, b, c) expands to macro(data, a) macro(data, b) macro(data, c).

#define ENGINE_PP_PARENS ()

// Each level rescans four times: 4 * 4 * 4 = 64 items at most.
#define ENGINE_PP_EXPAND(...) ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(__VA_ARGS__))))
#define ENGINE_PP_EXPAND3(...) ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(__VA_ARGS__))))
#define ENGINE_PP_EXPAND2(...) ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(__VA_ARGS__))))
#define ENGINE_PP_EXPAND1(...) __VA_ARGS__

#define ENGINE_PP_FOR_EACH(macro, data, ...) \
    __VA_OPT__(ENGINE_PP_EXPAND(ENGINE_PP_FOR_EACH_STEP(macro, data, __VA_ARGS__)))
#define ENGINE_PP_FOR_EACH_STEP(macro, data, first, ...) \
    macro(data, first) __VA_OPT__(ENGINE_PP_FOR_EACH_AGAIN ENGINE_PP_PARENS(macro, data, __VA_ARGS__))
#define ENGINE_PP_FOR_EACH_AGAIN() ENGINE_PP_FOR_EACH_STEP

// Removes one pair of parentheses: ENGINE_PP_UNPACK (a, b) gives a, b.
#define ENGINE_PP_UNPACK(...) __VA_ARGS__
