#pragma once

// Every class and function of the database library that others call is exported; the rest stays hidden.
#define DBL_API __attribute__((visibility("default")))
