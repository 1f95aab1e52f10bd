// The formula language of the protocols. Nothing fails: every text has a value.
#pragma once

#include "pagegen/formula/values.h"
#include "pagegen/formula/variables.h"

// The value of the statement that the text begins with, in any case. It may assign variables.
float formula_eval(FormulaVariables& variables, std::string_view text);
