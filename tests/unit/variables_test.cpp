// Program-wide variables by name, as scripts read them.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "forms/clock.h"
#include "forms/registry.h"
#include "forms/run.h"
#include "forms/variables.h"

// Checks the table through which program variables are read as text by name, and the typed parts
// that fill it. A VarTable is given scalars, arrays, tables and computed values, and read answers
// with text, or with nothing when the name or its indexes don't fit. Parts joined in a Module each
// describe their own fields, while a Run creates the whole object from the type set in the
// Registry. The type must therefore be set before the Run is constructed.
TEST(Variables, ScalarsArraysTablesAndComputedValuesReadByName) {
  std::int16_t mode = 3;
  double code = 0.5;
  std::array<std::int16_t, 17> horses{};
  horses[16] = 7;
  std::array<std::array<std::int16_t, 15>, 4> column{};
  column[2][5] = 1;
  int amount = 125;
  forms::VarTable t;
  t.add("PortfolioMode", mode);
  t.add("ControlCodeValue", code);
  t.addArray("Horses", horses, 0);
  t.addTable("Column", column);
  t.addComputed("Amount", [&amount] { return std::to_string(amount) + ",5"; });

  struct Case {
    const char* name;
    forms::VarTable::Indexes indexes;
    std::optional<std::string> expect;
  };
  // The number of indexes must match the variable: none for a scalar, one for an array, two for a
  // table. Horses has 17 elements, so 16 is the last that reads.
  const Case cases[] = {
      {"PortfolioMode", {}, "3"},   {"ControlCodeValue", {}, "0.5"}, {"Horses", {16}, "7"},
      {"Horses", {17}, {}},         {"Horses", {}, {}},              {"Column", {2, 5}, "1"},
      {"Column", {2, 15}, {}},      {"Column", {2}, {}},             {"Amount", {}, "125,5"},
      {"PortfolioMode", {1}, {}},   {"Nothing", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(t.read(c.name, c.indexes), c.expect) << c.name;
  // The lambda holds a reference to amount, so the new value shows without adding the variable
  // again.
  amount = 7;  // read when asked, not when added
  EXPECT_EQ(t.read("Amount"), "7,5");
}

TEST(Variables, ANameDeclaredTwiceIsRefused) {
  std::int16_t a = 1, b = 2;
  std::array<std::int16_t, 3> table{};
  forms::VarTable t;
  t.add("Count", a);
  // A name is taken whatever kind of variable asks for it, and the failed additions leave the
  // first one readable.
  EXPECT_THROW(t.add("Count", b), std::logic_error);
  EXPECT_THROW(t.addArray("Count", table), std::logic_error);
  EXPECT_THROW(t.addComputed("Count", [] { return std::string("x"); }), std::logic_error);
  EXPECT_EQ(t.read("Count"), "1");
}

TEST(Variables, NumbersCompareAtThePrecisionTheyAreHeldIn) {
  std::int16_t whole = 1;
  double real = 0.1;
  std::array<float, 2> singles{};
  forms::VarTable t;
  t.add("Whole", whole);
  t.add("Real", real);
  t.addArray("Singles", singles);
  // Integers compare exactly, while double and float keep their own precision; an array takes that
  // of its elements.
  EXPECT_EQ(t.precision("Whole"), forms::Precision::Exact);
  EXPECT_EQ(t.precision("Real"), forms::Precision::Double);
  EXPECT_EQ(t.precision("Singles"), forms::Precision::Single);
}

namespace {

// Two subsystems' parts, each knowing nothing of the other.
struct CountPart {
  std::int16_t Count = 0;
  // The field is bound by reference to this object, so the part must outlive any table that
  // describes it.
  void describe(forms::VarTable& t) const { t.add("Count", Count); }
};
struct NamePart {
  std::string Name;
  void describe(forms::VarTable& t) const { t.add("Name", Name); }
};
struct Whole : forms::Module<CountPart, NamePart> {};
// Belongs to no module, so that asking a run for it must fail.
struct Stranger {};

}  // namespace

TEST(Variables, EachPartReachedByItsOwnTypeIsPartOfTheOneObjectScriptsRead) {
  forms::Registry registry;
  registry.setVariables<Whole>();
  forms::VirtualClock clock;
  forms::RunServices s;
  s.clock = &clock;
  // Both runs share the registry but must get separate variables.
  forms::Run run(registry, s), other(registry, s);

  run.vars<CountPart>().Count = 7;
  run.vars<NamePart>().Name = "x";
  Whole& whole = run.vars<Whole>();
  // Addresses are compared, not values: a part must be a base of the whole object and not a copy
  // of it.
  EXPECT_EQ(&run.vars<CountPart>(), static_cast<CountPart*>(&whole));
  EXPECT_EQ(&run.vars<NamePart>(), static_cast<NamePart*>(&whole));
  const forms::VarTable t = whole.table();
  EXPECT_EQ(t.read("Count"), "7");
  EXPECT_EQ(t.read("Name"), "x");
  EXPECT_EQ(other.vars<CountPart>().Count, 0);  // one object for each run
}

TEST(Variables, ATypeTheProgramDoesNotHoldIsAProgrammingError) {
  forms::VirtualClock clock;
  forms::RunServices s;
  s.clock = &clock;
  forms::Registry none;
  forms::Run bare(none, s);
  EXPECT_THROW(bare.vars<CountPart>(), std::logic_error);

  forms::Registry registry;
  registry.setVariables<Whole>();
  // The first type stays in force after this refusal, as the run created next shows.
  EXPECT_THROW(registry.setVariables<Whole>(), std::logic_error);
  forms::Run run(registry, s);
  EXPECT_THROW(run.vars<Stranger>(), std::logic_error);
  EXPECT_EQ(run.vars<CountPart>().Count, 0);
}
