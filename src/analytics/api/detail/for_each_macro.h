/*
 * Applies a macro to each item of a list during preprocessing. The items are counted first, and
 * the count picks the chain of that length by name. Each link handles one item and passes the rest
 * to the next shorter link, because a macro cannot expand itself again.
 */
#pragma once

// GLIMO_PP_FOR_EACH(m, (a), (b), ...) expands to "m(a) m(b) ...";
// GLIMO_PP_FOR_EACH_COMMA separates the expansions with commas. Up to 12
// items; GLIMO_PP_LIST(m, ((a), (b))) takes the items as one parenthesised list.
#define GLIMO_PP_CAT(a, b) GLIMO_PP_CAT_(a, b)
// This second step lets GLIMO_PP_COUNT expand before ## pastes its result.
#define GLIMO_PP_CAT_(a, b) a##b
#define GLIMO_PP_UNPAREN(...) __VA_ARGS__
// The items push the numbers to the right, so the count lands on n: three items take _1 to _3, 12
// down to 4 take the rest, and n is 3. With no items __VA_OPT__ drops the comma and n is 0.
#define GLIMO_PP_COUNT(...) GLIMO_PP_COUNT_(__VA_ARGS__ __VA_OPT__(, ) 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define GLIMO_PP_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, n, ...) n

#define GLIMO_PP_FOR_EACH(m, ...) GLIMO_PP_CAT(GLIMO_PP_FE_, GLIMO_PP_COUNT(__VA_ARGS__))(m, __VA_ARGS__)
#define GLIMO_PP_FE_0(m, ...)
// Each item brings its own parentheses, so m next to (x, y) becomes the call m(x, y).
#define GLIMO_PP_FE_1(m, a) m a
#define GLIMO_PP_FE_2(m, a, ...) m a GLIMO_PP_FE_1(m, __VA_ARGS__)
#define GLIMO_PP_FE_3(m, a, ...) m a GLIMO_PP_FE_2(m, __VA_ARGS__)
#define GLIMO_PP_FE_4(m, a, ...) m a GLIMO_PP_FE_3(m, __VA_ARGS__)
#define GLIMO_PP_FE_5(m, a, ...) m a GLIMO_PP_FE_4(m, __VA_ARGS__)
#define GLIMO_PP_FE_6(m, a, ...) m a GLIMO_PP_FE_5(m, __VA_ARGS__)
#define GLIMO_PP_FE_7(m, a, ...) m a GLIMO_PP_FE_6(m, __VA_ARGS__)
#define GLIMO_PP_FE_8(m, a, ...) m a GLIMO_PP_FE_7(m, __VA_ARGS__)
#define GLIMO_PP_FE_9(m, a, ...) m a GLIMO_PP_FE_8(m, __VA_ARGS__)
#define GLIMO_PP_FE_10(m, a, ...) m a GLIMO_PP_FE_9(m, __VA_ARGS__)
#define GLIMO_PP_FE_11(m, a, ...) m a GLIMO_PP_FE_10(m, __VA_ARGS__)
#define GLIMO_PP_FE_12(m, a, ...) m a GLIMO_PP_FE_11(m, __VA_ARGS__)

#define GLIMO_PP_FOR_EACH_COMMA(m, ...) GLIMO_PP_CAT(GLIMO_PP_FEC_, GLIMO_PP_COUNT(__VA_ARGS__))(m, __VA_ARGS__)
#define GLIMO_PP_FEC_0(m, ...)
// The last link adds no comma, so the result can serve as a parameter list.
#define GLIMO_PP_FEC_1(m, a) m a
#define GLIMO_PP_FEC_2(m, a, ...) m a, GLIMO_PP_FEC_1(m, __VA_ARGS__)
#define GLIMO_PP_FEC_3(m, a, ...) m a, GLIMO_PP_FEC_2(m, __VA_ARGS__)
#define GLIMO_PP_FEC_4(m, a, ...) m a, GLIMO_PP_FEC_3(m, __VA_ARGS__)
#define GLIMO_PP_FEC_5(m, a, ...) m a, GLIMO_PP_FEC_4(m, __VA_ARGS__)
#define GLIMO_PP_FEC_6(m, a, ...) m a, GLIMO_PP_FEC_5(m, __VA_ARGS__)
#define GLIMO_PP_FEC_7(m, a, ...) m a, GLIMO_PP_FEC_6(m, __VA_ARGS__)
#define GLIMO_PP_FEC_8(m, a, ...) m a, GLIMO_PP_FEC_7(m, __VA_ARGS__)
#define GLIMO_PP_FEC_9(m, a, ...) m a, GLIMO_PP_FEC_8(m, __VA_ARGS__)
#define GLIMO_PP_FEC_10(m, a, ...) m a, GLIMO_PP_FEC_9(m, __VA_ARGS__)
#define GLIMO_PP_FEC_11(m, a, ...) m a, GLIMO_PP_FEC_10(m, __VA_ARGS__)
#define GLIMO_PP_FEC_12(m, a, ...) m a, GLIMO_PP_FEC_11(m, __VA_ARGS__)

// The list's outer parentheses become the call to GLIMO_PP_UNPAREN, which removes them; () gives
// no items.
#define GLIMO_PP_LIST(m, list) GLIMO_PP_FOR_EACH(m, GLIMO_PP_UNPAREN list)
#define GLIMO_PP_LIST_COMMA(m, list) GLIMO_PP_FOR_EACH_COMMA(m, GLIMO_PP_UNPAREN list)
