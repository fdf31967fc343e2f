/*
 * Runs a scenario, a text with one statement per line, against the program's windows and turns the
 * outcome into an exit status. Each line is cut into tokens, and Session::execute picks the branch
 * for the first word, which drives or inspects a forms::Run. References such as
 * Form4.Label95(3).Visible are split into parts, looked up and, in expectations, compared with the
 * written value. The run is made only when a statement first needs it, so a seed or fixture files
 * can be set up beforehand. A failed expectation and a faulty statement travel as different
 * exceptions, which runScenarioText turns into status 1 and 2.
 */
#include "script/session.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "forms/clock.h"
#include "forms/reflect.h"
#include "forms/run.h"
#include "forms/text.h"
#include "modulo1.h"
#include "script/text_pattern.h"

namespace script {

namespace fs = std::filesystem;

namespace {

// A scenario that names something that does not exist, or misuses a statement.
struct ScenarioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// An expectation that did not hold.
struct Failure {
  // Failure does not derive from std::exception, so a handler for that type lets it pass and it
  // needs a catch of its own. Both texts are printed in the report.
  std::string expected, actual;
};

// The quoted flag outlives tokenizing because it changes the meaning later: a bare 2 in pick is a
// position while "2" is an entry's text, and a bare ~ in expect announces a pattern while "~" is
// plain text.
struct Token {
  std::string text;
  bool quoted = false;
};

// A line that is empty or holds only a comment gives no tokens, which execute ignores. Carriage
// return counts as a blank, so scenarios with CR LF line ends read the same as those with LF.
std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      // Only \" and \\ are escapes, so drive-C paths keep their backslashes.
      Token t;
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          t.text.push_back(line[i + 1]);
          i += 2;
        } else if (line[i] == '"') {
          ++i;
          closed = true;
          break;
        } else {
          t.text.push_back(line[i++]);
        }
      }
      // Since \" is an escape, a path that ends in a backslash must double it: "C:\DATA\" runs on
      // past its last quote and ends here, while "C:\DATA\\" gives C:\DATA\.
      if (!closed) throw ScenarioError("unterminated quoted text");
      out.push_back(std::move(t));
    } else {
      Token t;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        // A # ends a bare word as well as the line: abc#def gives the one token abc, and the outer
        // loop then stops at the #. A quote inside a bare word is an ordinary character.
        if (line[i] == '#' ) break;
        t.text.push_back(line[i++]);
      }
      out.push_back(std::move(t));
    }
  }
  return out;
}

// Form4.Label95(3).Visible -> {Form4} {Label95, 3} {Visible}
struct Part {
  // For an element of a control array this is the bare name, with the index held apart; other
  // parts may keep their parentheses here, as List(3) does.
  std::string name;
  std::optional<int> index;  // the one index of a control array element
  std::vector<int> indexes;  // every index given: Modulo1.Table(2,5)
};

// Cuts a reference at its dots and takes the indexes out of each part. The result has at least one
// part, since the last flush either adds one or throws, so callers may read parts[0] without a
// check.
std::vector<Part> splitReference(const std::string& ref) {
  std::vector<Part> parts;
  std::string current;
  int depth = 0;
  auto flush = [&] {
    Part p;
    const auto open = current.find('(');
    // The search for a bracket comes first, so back() is not called on an empty part. A part that
    // begins with List keeps its brackets in the name, so that a property such as List(3) reaches
    // readProperty whole.
    if (open != std::string::npos && current.back() == ')' && current.compare(0, 4, "List") != 0) {
      std::string_view inside = std::string_view(current).substr(open + 1, current.size() - open - 2);
      while (true) {
        const auto comma = inside.find(',');
        const auto idx = forms::parseInt32(inside.substr(0, comma));
        if (!idx) throw ScenarioError("bad index in " + ref);
        p.indexes.push_back(idx.value);
        if (comma == std::string_view::npos) break;
        inside.remove_prefix(comma + 1);
      }
      p.name = current.substr(0, open);
      // Only a single index fills index; a list such as (2,5) stays in indexes and is accepted
      // only after Modulo1, which has already been pushed as the first part by then.
      if (p.indexes.size() == 1) p.index = p.indexes.front();
      else if (parts.empty() || parts.front().name != "Modulo1")
        throw ScenarioError("controls take one index: " + ref);
    } else {
      p.name = current;
    }
    // Catches an empty reference, a leading or trailing dot and two dots in a row, as in
    // Form4..Visible.
    if (p.name.empty()) throw ScenarioError("bad reference " + ref);
    parts.push_back(std::move(p));
    current.clear();
  };
  for (char c : ref) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    // A dot inside brackets does not split. The dot itself is dropped, while brackets and commas
    // are kept for flush to read.
    if (c == '.' && depth == 0) flush();
    else current.push_back(c);
  }
  flush();
  return parts;
}

std::string show(const std::string& s) { return "\"" + s + "\""; }

// Holds the state of one scenario between its lines: the clock, the seed, the folder that stands
// for drive C and the current run. The registry and the output stream are kept by reference and
// must outlive it.
class Session {
 public:
  Session(const forms::Registry& registry, fs::path baseDir, fs::path dataDir, std::ostream& out)
      : registry_(registry), baseDir_(std::move(baseDir)), dataDir_(std::move(dataDir)), out_(out) {}

  // Each branch checks the number of words first, then the state of the run and the names, and
  // acts last, so a statement that is refused in these checks has not clicked or typed anything.
  // Errors leave as exceptions; where only labels the output of print and dump.
  void execute(const std::vector<Token>& t, const std::string& where) {
    if (t.empty()) return;
    const std::string& verb = t[0].text;
    // The words after the count form a statement of their own, which may be another repeat:
    // "repeat 2 repeat 3 click Form1.Ok" clicks six times. With a count of 0 the inner statement
    // is not even checked.
    if (verb == "repeat") {
      need(t, 3);
      const auto n = forms::parseInt32(t[1].text);
      if (!n || n.value < 0) throw ScenarioError("repeat needs a count");
      const std::vector<Token> rest(t.begin() + 2, t.end());
      for (int i = 0; i < n.value; ++i) execute(rest, where);
      return;
    }
    if (verb == "seed") {
      need(t, 2, 2);
      const auto n = forms::parseInt32(t[1].text);
      if (!n) throw ScenarioError("seed needs a whole number");
      // A run that exists is reseeded at once, and seed_ is kept for one made later. Without a run
      // none is created here; run() passes seed_ on when it makes one.
      if (run_) run().random().seed(static_cast<std::uint64_t>(n.value));
      seed_ = static_cast<std::uint64_t>(n.value);
      return;
    }
    if (verb == "rnd") {
      need(t, 2);
      std::vector<float> values;
      for (std::size_t i = 1; i < t.size(); ++i) {
        const auto v = forms::parseDouble(t[i].text);
        if (!v || v.value < 0 || v.value >= 1) throw ScenarioError("rnd values lie in [0, 1): " + t[i].text);
        values.push_back(static_cast<float>(v.value));
      }
      // The values are handed over only after all of them have passed the range check, so one bad
      // value leaves the generator as it was.
      run().random().force(values);
      return;
    }
    if (verb == "file") {
      need(t, 3, 3);
      const auto target = drive().map(t[1].text);
      if (!target) throw ScenarioError("not a drive C path: " + t[1].text);
      // Fixtures are looked up from the scenario's own folder, not from the working directory, and
      // replace a file already at the target.
      const fs::path source = baseDir_ / t[2].text;
      if (!fs::is_regular_file(source)) throw ScenarioError("no fixture " + source.string());
      fs::create_directories(target->parent_path());
      fs::copy_file(source, *target, fs::copy_options::overwrite_existing);
      return;
    }
    if (verb == "folder") {
      need(t, 2, 2);
      const auto target = drive().map(t[1].text);
      if (!target) throw ScenarioError("not a drive C path: " + t[1].text);
      fs::create_directories(*target);
      return;
    }
    if (verb == "reset") {
      // A fresh run in the same scenario, on the same drive C.
      need(t, 1, 1);
      // The run goes first because it holds a pointer to clock_; the next statement that needs a
      // run builds one at time 0. The seed returns to 1, so a scenario that wants another must
      // give it again after the reset.
      run_.reset();
      clock_.set(0);
      seed_ = 1;
      return;
    }
    if (verb == "start") {
      need(t, 1, 1);
      if (run().started()) throw ScenarioError("the run has already started");
      run().start();
      return;
    }
    if (verb == "show") {
      need(t, 2, 2);
      running();
      run().showDirect(windowName(t[1].text));
      return;
    }
    if (verb == "click") {
      need(t, 2, 2);
      running();
      // control() has already refused an unknown name, a wrong index or an unloaded window. What
      // remains is a window that is loaded but hidden, which a user could not click in.
      forms::Control& c = control(t[1].text);
      userCanReach(c.form());
      run().click(c);
      return;
    }
    if (verb == "clickat") {
      need(t, 4, 4);
      running();
      forms::Form& f = loadedWindow(t[1].text);
      userCanReach(f);
      const auto x = forms::parseDouble(t[2].text), y = forms::parseDouble(t[3].text);
      if (!x || !y) throw ScenarioError("clickat needs two numbers");
      run().clickAt(f, x.value, y.value);
      return;
    }
    if (verb == "type") {
      need(t, 3, 3);
      running();
      forms::Control& c = control(t[1].text);
      userCanReach(c.form());
      if (c.kind() != forms::Kind::TextBox && c.kind() != forms::Kind::ComboBox)
        throw ScenarioError(t[1].text + " is not a text box");
      if (!c.usable()) throw ScenarioError(t[1].text + " cannot be typed into: hidden or disabled");
      run().typeText(c, t[2].text);
      return;
    }
    if (verb == "pick") {
      need(t, 3, 3);
      running();
      forms::Control& c = control(t[1].text);
      userCanReach(c.form());
      if (c.kind() != forms::Kind::ComboBox) throw ScenarioError(t[1].text + " is not a combo box");
      // Positions count from 0, so a bare 2 picks the third entry. Quoted text is compared with
      // every entry, and the last equal one wins if there are duplicates. A bare word that is no
      // number leaves -1, which the range check below rejects.
      int at = -1;
      if (t[2].quoted) {
        for (int i = 0; i < c.listCount(); ++i)
          if (c.list()[static_cast<std::size_t>(i)] == t[2].text) at = i;
      } else if (const auto n = forms::parseInt32(t[2].text)) {
        at = n.value;
      }
      if (at < 0 || at >= c.listCount()) throw ScenarioError("no entry " + t[2].text + " in " + t[1].text);
      run().pick(c, at);
      return;
    }
    if (verb == "key") {
      need(t, 3, 3);
      running();
      forms::Form& f = loadedWindow(t[1].text);
      userCanReach(f);
      const std::string& k = t[2].text;
      if (k == "Enter") run().pressKey(f, forms::Key::Enter);
      else if (k == "Space") run().pressKey(f, forms::Key::Space);
      else if (k == "Tab") run().pressKey(f, forms::Key::Tab);
      else if (k == "BackTab") run().pressKey(f, forms::Key::BackTab);
      else if (k == "Escape") run().pressKey(f, forms::Key::Escape);
      else if (k.size() == 1) run().pressKey(f, forms::Key::Char, k[0]);
      else throw ScenarioError("unknown key " + k);
      return;
    }
    if (verb == "close") {
      need(t, 2, 2);
      running();
      forms::Form& f = loadedWindow(t[1].text);
      userCanReach(f);
      run().closeBox(f);
      return;
    }
    if (verb == "wait") {
      need(t, 2, 2);
      const auto ms = forms::parseInt32(t[1].text);
      if (!ms || ms.value < 0) throw ScenarioError("wait needs milliseconds");
      // Only the virtual clock moves, so a long wait costs no real waiting. Unlike click or type,
      // this does not call running(), so waiting after the end of the run is not refused here.
      run().elapse(ms.value);
      return;
    }
    if (verb == "print") {
      need(t, 2, 2);
      out_ << where << ": " << t[1].text << " = " << describe(t[1].text) << "\n";
      return;
    }
    if (verb == "dump") {
      need(t, 2, 2);
      const std::string name = windowName(t[1].text);
      // The instance may be null, in which case one line with the window's name takes the place of
      // the dump.
      forms::Form* f = run().instance(name);
      out_ << where << ":\n" << (f ? forms::dumpWindow(*f) : name + " unloaded\n");
      return;
    }
    if (verb == "expect") {
      expect(t);
      return;
    }
    throw ScenarioError("unknown statement " + verb);
  }

 private:
  // Makes the run on first use, with the clock, folder and seed of this session. Even a statement
  // that only asks a question, such as expect running, creates one, so later changes of seed_ must
  // also be passed to the existing run.
  forms::Run& run() {
    if (!run_) {
      forms::RunServices s;
      s.clock = &clock_;
      s.dataDir = dataDir_;
      s.seed = seed_;
      run_ = std::make_unique<forms::Run>(registry_, std::move(s));
    }
    return *run_;
  }
  forms::DriveC drive() { return forms::DriveC(dataDir_); }

  // Both bounds include the statement's own word: need(t, 3, 3) means the verb and two more. The
  // upper default is just a generous limit for lines of open length, such as rnd and repeat.
  static void need(const std::vector<Token>& t, std::size_t least, std::size_t most = 1000) {
    if (t.size() < least || t.size() > most) throw ScenarioError("wrong number of words for " + t[0].text);
  }

  // Rejects user actions once the run has ended. It does not ask whether start was given, and it
  // creates the run if there is none.
  void running() {
    if (run().ended()) throw ScenarioError("the run has ended");
  }

  // Passes a known name through unchanged and throws for an unknown one, so a misspelt window is
  // reported as an error in the scenario before the run is asked for the form.
  std::string windowName(const std::string& name) {
    if (!run().knows(name)) throw ScenarioError("no window " + name);
    return name;
  }

  forms::Form& loadedWindow(const std::string& name) {
    forms::Form& f = run().form(windowName(name));
    if (!f.isLoaded()) throw ScenarioError(name + " is not loaded");
    return f;
  }

  void userCanReach(forms::Form& f) {
    if (!f.isVisible()) throw ScenarioError(f.name() + " is not on the screen");
  }

  // The control itself; the window must be loaded.
  forms::Control& control(const std::string& ref) {
    const auto parts = splitReference(ref);
    if (parts.size() != 2 || parts[0].index) throw ScenarioError("expected Window.Control: " + ref);
    return controlOf(parts, ref);
  }

  // Names and indexes are checked against the window's design before the window is asked whether
  // it is loaded. A misspelt control is therefore reported as such even while the window is
  // unloaded, and find is dereferenced only for an element that the design has.
  forms::Control& controlOf(const std::vector<Part>& parts, const std::string& ref) {
    forms::Form& f = run().form(windowName(parts[0].name));
    const forms::Design& d = f.design();
    const auto* entry = d.entry(parts[1].name);
    if (!entry) throw ScenarioError(f.name() + " has no control " + parts[1].name);
    // A design entry with single at 0 or above is one control and takes no index; a negative
    // single marks a control array, which must have one.
    if (entry->single >= 0 && parts[1].index) throw ScenarioError(parts[1].name + " is not a control array");
    if (entry->single < 0 && !parts[1].index) throw ScenarioError(parts[1].name + " is a control array: give an index");
    if (d.position(parts[1].name, parts[1].index) < 0) throw ScenarioError("no element " + ref);
    if (!f.isLoaded()) throw ScenarioError(f.name() + " is not loaded");
    return *f.find(parts[1].name, parts[1].index);
  }

  // A value and where it came from. The variable flag is set for Modulo1 values alone, which
  // arrive as text and may still have to be compared as numbers.
  struct Reading {
    forms::PropertyValue value;
    bool variable = false;
  };

  // The first name and the number of parts decide the source: Modulo1.Name is a program variable,
  // two parts are a window's property and three a control's. A window's name alone is handled by
  // the callers, since it has a state rather than a value.
  Reading read(const std::string& ref) {
    const auto parts = splitReference(ref);
    if (parts[0].name == "Modulo1") {
      if (parts.size() != 2) throw ScenarioError("expected Modulo1.Name: " + ref);
      const auto table = girolandia::modulo1(run()).table();
      if (!table.contains(parts[1].name)) throw ScenarioError("Modulo1 has no variable " + parts[1].name);
      const auto v = table.read(parts[1].name, parts[1].indexes);
      if (!v) throw ScenarioError("bad index or missing index for " + ref);
      Reading r;
      r.variable = true;
      r.value.type = forms::ValueType::Text;
      r.value.text = *v;
      r.value.precision = table.precision(parts[1].name);
      return r;
    }
    if (parts.size() == 2) {
      forms::Form& f = run().form(windowName(parts[0].name));
      if (parts[0].index) throw ScenarioError("bad window " + ref);
      const auto names = forms::windowPropertyNames();
      // The name is looked up first because the result of readWindowProperty is dereferenced below
      // without a test.
      if (std::find(names.begin(), names.end(), parts[1].name) == names.end())
        throw ScenarioError("windows have no property " + parts[1].name);
      if (!f.isLoaded()) throw ScenarioError(f.name() + " is not loaded");
      return {*forms::readWindowProperty(f, parts[1].name), false};
    }
    if (parts.size() != 3) throw ScenarioError("expected Window.Control.Property: " + ref);
    forms::Control& c = controlOf(parts, ref);
    std::string property = parts[2].name;
    // splitReference took the index out of the name, so it is put back in the form readProperty is
    // given.
    if (parts[2].index) property += "(" + std::to_string(*parts[2].index) + ")";
    const auto v = forms::readProperty(c, property);
    if (!v) throw ScenarioError(std::string(forms::kindName(c.kind())) + " " + c.fullName() + " has no property " + property);
    return {*v, false};
  }

  // Gives the text that print shows. A window's name alone yields unloaded, hidden, visible or
  // front, where front is the visible window that is also the active one; expect relies on these
  // exact words.
  std::string describe(const std::string& ref) {
    const auto parts = splitReference(ref);
    if (parts.size() == 1) {
      forms::Form* f = run().instance(windowName(parts[0].name));
      if (!f || !f->isLoaded()) return "unloaded";
      return f->isVisible() ? (run().active() == f ? "front" : "visible") : "hidden";
    }
    const Reading r = read(ref);
    return r.value.type == forms::ValueType::Text ? show(r.value.text) : forms::formatValue(r.value);
  }

  // Tests a value against the tokens from position at onward. It returns quietly on a match,
  // throws Failure on a mismatch and ScenarioError when the written value cannot be read as the
  // kind of value found.
  void compare(const Reading& r, const std::vector<Token>& t, std::size_t at) {
    if (t.size() <= at) throw ScenarioError("expect needs a value");
    const auto& v = r.value;
    if (t[at].text == "~" && !t[at].quoted) {
      if (t.size() != at + 2) throw ScenarioError("~ needs one regular expression");
      // The pattern is built in its own try block so that a malformed one counts as an error in
      // the scenario, status 2, and not as a failed expectation.
      std::optional<TextPattern> re;
      try {
        re.emplace(t[at + 1].text);
      } catch (const PatternError& e) {
        throw ScenarioError("bad regular expression " + show(t[at + 1].text) + ": " + e.what());
      }
      const std::string actual = v.type == forms::ValueType::Text ? v.text : forms::formatValue(v);
      if (!re->search(actual)) throw Failure{"~ " + show(t[at + 1].text), show(actual)};
      return;
    }
    if (t.size() != at + 1) throw ScenarioError("expect takes one value");
    const Token& e = t[at];
    switch (v.type) {
      case forms::ValueType::Bool:
        if (e.text != "true" && e.text != "false") throw ScenarioError("expected true or false, not " + e.text);
        if ((e.text == "true") != v.flag) throw Failure{e.text, forms::formatValue(v)};
        return;
      case forms::ValueType::Number: {
        const auto n = forms::parseDouble(e.text);
        if (!n) {
          // A colour written in hexadecimal compares as its number.
          const auto c = forms::parseColour(e.text);
          if (!c) throw ScenarioError("expected a number, not " + e.text);
          if (static_cast<double>(*c) != v.number) throw Failure{e.text, forms::formatValue(v)};
          return;
        }
        if (!forms::sameNumber(n.value, v.number, v.precision)) throw Failure{e.text, forms::formatValue(v)};
        return;
      }
      case forms::ValueType::ColourValue: {
        const auto c = forms::parseColour(e.text);
        if (!c) throw ScenarioError("expected a colour, not " + e.text);
        // Colours are compared as numbers, so the way the scenario writes one does not matter. The
        // expected side is formatted afresh so that both sides of the report look alike.
        if (*c != static_cast<forms::Colour>(v.number))
          throw Failure{forms::formatColour(*c), forms::formatValue(v)};
        return;
      }
      case forms::ValueType::Text:
        // With a variable holding 5, a bare 5.0 matches as a number, while "5.0" in quotes is
        // compared as text and fails. If either side is not a number, the text comparison below
        // decides.
        if (r.variable && !e.quoted) {
          // Program-wide numbers compare as numbers.
          const auto a = forms::parseDouble(v.text), b = forms::parseDouble(e.text);
          if (a && b) {
            if (!forms::sameNumber(a.value, b.value, v.precision)) throw Failure{e.text, v.text};
            return;
          }
        }
        if (e.text != v.text) throw Failure{show(e.text), show(v.text)};
        return;
    }
  }

  // The fixed words are tried before references, so a window named like one of them could not be
  // reached here. None of the branches asks for a run that is still going, so results can be
  // checked after the end.
  void expect(const std::vector<Token>& t) {
    need(t, 2);
    const std::string& what = t[1].text;
    if (what == "ended" || what == "running") {
      need(t, 2, 2);
      const bool ended = run().ended();
      if ((what == "ended") != ended) throw Failure{what, ended ? "ended" : "running"};
      return;
    }
    if (what == "beeps") {
      need(t, 3, 3);
      const auto n = forms::parseInt32(t[2].text);
      if (!n) throw ScenarioError("beeps needs a count");
      if (static_cast<unsigned>(n.value) != run().beepCount())
        throw Failure{t[2].text, std::to_string(run().beepCount())};
      return;
    }
    if (what == "web") {
      need(t, 3, 4);
      const auto& requests = run().webRequests();
      // count looks at the whole list of requests and none wants it empty; the other forms judge
      // only the latest request.
      if (t[2].text == "count") {
        need(t, 4, 4);
        const auto n = forms::parseInt32(t[3].text);
        if (!n) throw ScenarioError("web count needs a number");
        if (static_cast<std::size_t>(n.value) != requests.size())
          throw Failure{t[3].text, std::to_string(requests.size())};
        return;
      }
      need(t, 3, 3);
      if (t[2].text == "none") {
        if (!requests.empty()) throw Failure{"none", requests.back().address};
        return;
      }
      if (requests.empty()) throw Failure{t[2].text, "no page asked for"};
      const auto& last = requests.back();
      // The page words count only when bare. In quotes even "maker" is taken as an address and
      // compared with the address of the last request.
      const bool isKind = !t[2].quoted && (t[2].text == "organiser" || t[2].text == "maker" ||
                                           t[2].text == "maker2" || t[2].text == "cards");
      if (!isKind && !t[2].quoted) throw ScenarioError("web takes organiser, maker, maker2, cards or an address");
      const bool ok = isKind ? t[2].text == forms::webPageKey(last.page) : t[2].text == last.address;
      if (!ok) throw Failure{t[2].text, std::string(forms::webPageKey(last.page)) + " " + last.address};
      return;
    }
    if (what == "file") {
      expectFile(t);
      return;
    }
    if (what == "focus") {
      need(t, 3, 3);
      const auto parts = splitReference(t[2].text);
      if (parts.size() != 2) throw ScenarioError("focus takes Window.Control");
      forms::Control& c = controlOf(parts, t[2].text);
      forms::Control* f = c.form().focus();
      // The controls are compared by identity, so an element of an array matches only itself. No
      // focus at all is reported as "nothing".
      if (f != &c) throw Failure{c.fullName(), f ? f->fullName() : "nothing"};
      return;
    }
    if (what == "count") {
      // expect count Form4.Label95.Visible true 574
      need(t, 5, 5);
      const auto parts = splitReference(t[2].text);
      if (parts.size() != 3 || parts[1].index) throw ScenarioError("count takes Window.Array.Property");
      forms::Form& f = run().form(windowName(parts[0].name));
      const auto* entry = f.design().entry(parts[1].name);
      // A single control has no elements and is refused, as a count over it would have no sense.
      if (!entry || entry->elements.empty()) throw ScenarioError(parts[1].name + " is not a control array");
      if (!f.isLoaded()) throw ScenarioError(f.name() + " is not loaded");
      const auto n = forms::parseInt32(t[4].text);
      if (!n) throw ScenarioError("count needs a number");
      int matching = 0;
      for (forms::Control* c : f.elements(parts[1].name)) {
        const auto v = forms::readProperty(*c, parts[2].name);
        if (!v) throw ScenarioError(c->fullName() + " has no property " + parts[2].name);
        Reading r{*v, false};
        try {
          // compare expects a whole statement, so a dummy first word stands before the value and
          // the comparison starts at 1. A bare ~ ends as an error here, because no pattern follows
          // it.
          std::vector<Token> one{Token{"expect"}, t[3]};
          compare(r, one, 1);
          ++matching;
        } catch (const Failure&) {
        }
      }
      if (matching != n.value) throw Failure{t[4].text, std::to_string(matching)};
      return;
    }
    const auto parts = splitReference(what);
    if (parts.size() == 1) {
      need(t, 3, 3);
      const std::string state = describe(what);
      const std::string& want = t[2].text;
      bool ok;
      // The states overlap: the front window also satisfies visible and loaded, and a hidden one
      // satisfies loaded.
      if (want == "visible") ok = state == "visible" || state == "front";
      else if (want == "front") ok = state == "front";
      else if (want == "hidden") ok = state == "hidden";
      else if (want == "unloaded") ok = state == "unloaded";
      else if (want == "loaded") ok = state != "unloaded";
      else throw ScenarioError("a window is visible, front, hidden, loaded or unloaded");
      if (!ok) throw Failure{want, state};
      return;
    }
    compare(read(what), t, 2);
  }

  // The words are expect, file, the path, the check and up to two operands. Only missing and
  // exists may be used on an absent file; the other checks first fail with "missing".
  void expectFile(const std::vector<Token>& t) {
    need(t, 4, 6);
    if (!t[2].quoted) throw ScenarioError("file takes a quoted drive C path");
    const auto path = drive().map(t[2].text);
    if (!path) throw ScenarioError("not a drive C path: " + t[2].text);
    const std::string& how = t[3].text;
    std::error_code ec;
    const bool exists = fs::is_regular_file(*path, ec);
    if (how == "missing" || how == "exists") {
      need(t, 4, 4);
      if ((how == "exists") != exists) throw Failure{how, exists ? "exists" : "missing"};
      return;
    }
    if (!exists) throw Failure{"a file", "missing"};
    // Binary mode keeps each CR, which text mode would strip on Windows and so make the crlf check
    // fail on correct files.
    std::ifstream in(*path, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (how == "crlf") {
      need(t, 4, 4);
      for (std::size_t i = 0; i < content.size(); ++i) {
        // For the bytes a, LF, b this reports byte 1, counted from 0. An empty file passes the
        // whole check, and a CR without an LF after it is not looked for.
        if (content[i] == '\n' && (i == 0 || content[i - 1] != '\r'))
          throw Failure{"every line ended by CR LF", "a bare LF at byte " + std::to_string(i)};
      }
      if (!content.empty() && content.back() != '\n') throw Failure{"CR LF at the end", "no line end"};
      return;
    }
    const auto lines = forms::DriveC(dataDir_).readLines(t[2].text).value_or(std::vector<std::string>{});
    if (how == "lines") {
      need(t, 5, 5);
      const auto n = forms::parseInt32(t[4].text);
      if (!n) throw ScenarioError("lines needs a count");
      if (static_cast<std::size_t>(n.value) != lines.size()) throw Failure{t[4].text, std::to_string(lines.size())};
      return;
    }
    if (how == "line") {
      need(t, 6, 6);
      const auto n = forms::parseInt32(t[4].text);
      if (!n || n.value < 1) throw ScenarioError("line numbers start at 1");
      if (static_cast<std::size_t>(n.value) > lines.size())
        throw Failure{"line " + t[4].text, "only " + std::to_string(lines.size()) + " lines"};
      const std::string& actual = lines[static_cast<std::size_t>(n.value - 1)];
      if (actual != t[5].text) throw Failure{show(t[5].text), show(actual)};
      return;
    }
    throw ScenarioError("file takes missing, exists, crlf, lines N or line N \"text\"");
  }

 private:
  const forms::Registry& registry_;
  fs::path baseDir_;
  fs::path dataDir_;
  std::ostream& out_;
  // Declared before run_, and so destroyed after it, because the run keeps a pointer to this
  // clock.
  forms::VirtualClock clock_;
  std::uint64_t seed_ = 1;
  std::unique_ptr<forms::Run> run_;
};

// create_directory returns false when the name is already there, so an existing folder is not
// taken over and another random number is tried. Other errors throw; the caller reports both as
// status 2.
fs::path freshDataDir() {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path p = fs::temp_directory_path() / ("girolandia-script-" + std::to_string(rd()));
    if (fs::create_directory(p)) return p;
  }
  throw std::runtime_error("cannot make a temporary data folder");
}

}  // namespace

// Without a data folder in the options the scenario gets an empty one that is deleted afterwards;
// a given folder is created if needed and kept, so its files are there for the next scenario that
// uses it.
int runScenarioText(const forms::Registry& registry, std::string_view text, const std::string& name,
                    const fs::path& baseDir, const Options& options, std::ostream& out, std::ostream& err) {
  const bool own = options.dataDir.empty();
  fs::path dataDir;
  try {
    dataDir = own ? freshDataDir() : options.dataDir;
  } catch (const std::exception& e) {
    err << name << ": " << e.what() << "\n";
    return 2;
  }
  if (!own) {
    std::error_code ec;
    if (fs::exists(dataDir, ec) && !fs::is_directory(dataDir, ec)) {
      err << dataDir.string() << ": the data folder is not a folder\n";
      return 2;
    }
    fs::create_directories(dataDir, ec);
    if (ec) {
      err << dataDir.string() << ": cannot make the data folder: " << ec.message() << "\n";
      return 2;
    }
  }
  // Made before the session, so it is destroyed after it and the folder is removed once the run is
  // gone. The error code keeps remove_all from throwing inside a destructor, and a folder given by
  // the user is left alone.
  struct Cleanup {
    bool own;
    fs::path dir;
    ~Cleanup() {
      std::error_code ec;
      if (own) fs::remove_all(dir, ec);
    }
  } cleanup{own, dataDir};

  Session session(registry, baseDir, dataDir, out);
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  // The first line that fails ends the scenario, since later lines build on the state it should
  // have left. Lines count from 1, blank ones and comments included, so the reported number fits
  // an editor's.
  while (std::getline(in, line)) {
    ++number;
    const std::string where = name + ":" + std::to_string(number);
    try {
      session.execute(tokenize(line), where);
    } catch (const Failure& f) {
      err << where << ": expectation failed: " << line << "\n  expected: " << f.expected
          << "\n  actual:   " << f.actual << "\n";
      // ScenarioError must be caught before std::exception, its base, or a mistake in the scenario
      // would be reported as a failure of the program.
      return 1;
    } catch (const ScenarioError& e) {
      err << where << ": error: " << e.what() << "\n  in: " << line << "\n";
      return 2;
    } catch (const std::exception& e) {
      err << where << ": the program failed: " << e.what() << "\n  in: " << line << "\n";
      return 2;
    }
  }
  return 0;
}

// Reads the whole file and runs it under its own path, which then begins each message. The file's
// folder becomes the base for fixtures.
int runScenarioFile(const forms::Registry& registry, const fs::path& file, const Options& options, std::ostream& out,
                    std::ostream& err) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    err << file.string() << (fs::exists(file, ec) ? ": not a scenario file\n" : ": no such scenario\n");
    return 2;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened has the fail bit set without the end bit. Its text is empty,
  // and without this test it would pass as a scenario with no statements.
  if (!in && !in.eof()) {
    err << file.string() << ": cannot read the scenario\n";
    return 2;
  }
  return runScenarioText(registry, text, file.string(), file.parent_path(), options, out, err);
}

}  // namespace script
