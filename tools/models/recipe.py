"""Reading model recipes.

A recipe is a small text file, one statement a line: a keyword and then fields written as
name=value (a few keywords also take bare words, such as a mount's name). A '#' that stands
apart starts a comment.

    name F_C01
    colour body #D9DFE7
    station z=5.8 w=0 top=0 bottom=0
    wing root=0.6,0,1.2 span=4.2 chord=2.8,1.1 sweep=24 dihedral=3

Every fault is a RecipeError that names the file, the line and the reason; a field that the
builder never read is a fault too, so a misspelt field cannot pass unnoticed.
"""

import re


class RecipeError(Exception):
    def __init__(self, path, line, reason):
        super().__init__(f"{path}:{line}: {reason}")
        self.path = path
        self.line = line
        self.reason = reason


_COLOUR = re.compile(r"^#[0-9A-Fa-f]{6}$")
_NAME = re.compile(r"^[^\W\d]\w*$")
# A comment is a '#' that starts the line or stands apart; a colour's '#' is followed by its digits.
_COMMENT = re.compile(r"(^|\s)#(\s.*|)$")


class Statement:
    """One line of a recipe: its keyword, its bare words and its named fields."""

    def __init__(self, path, line, keyword, words, fields):
        self.path = path
        self.line = line
        self.keyword = keyword
        self.words = words
        self.fields = fields
        self._read = set()

    def fail(self, reason):
        raise RecipeError(self.path, self.line, reason)

    def has(self, key):
        return key in self.fields

    def _raw(self, key, default):
        self._read.add(key)
        if key in self.fields:
            return self.fields[key]
        if default is _REQUIRED:
            self.fail(f"'{self.keyword}' needs the field '{key}'")
        return None

    def num(self, key, default=None, low=None, high=None):
        raw = self._raw(key, _REQUIRED if default is None else default)
        if raw is None:
            return float(default)
        try:
            value = float(raw)
        except ValueError:
            self.fail(f"'{key}' must be a number, not '{raw}'")
        if value != value or value in (float("inf"), float("-inf")):
            self.fail(f"'{key}' must be a finite number")
        if low is not None and value < low:
            self.fail(f"'{key}' must be at least {low:g}, not {value:g}")
        if high is not None and value > high:
            self.fail(f"'{key}' must be at most {high:g}, not {value:g}")
        return value

    def count(self, key, default, low, high):
        value = self.num(key, default, low, high)
        if value != int(value):
            self.fail(f"'{key}' must be a whole number")
        return int(value)

    def nums(self, key, size, default=None):
        raw = self._raw(key, _REQUIRED if default is None else default)
        if raw is None:
            return tuple(float(v) for v in default)
        parts = raw.split(",")
        if len(parts) != size:
            self.fail(f"'{key}' must be {size} numbers joined by ',', not '{raw}'")
        try:
            values = tuple(float(p) for p in parts)
        except ValueError:
            self.fail(f"'{key}' must be {size} numbers joined by ',', not '{raw}'")
        return values

    def flag(self, key):
        raw = self._raw(key, "false")
        if raw is None or raw == "false":
            return False
        if raw == "true":
            return True
        self.fail(f"'{key}' must be true or false, not '{raw}'")

    def word(self, key, default=None, choices=None):
        raw = self._raw(key, _REQUIRED if default is None else default)
        value = default if raw is None else raw
        if choices is not None and value not in choices:
            self.fail(f"'{key}' must be one of {', '.join(choices)}, not '{value}'")
        return value

    def bare(self, count, what):
        if len(self.words) != count:
            self.fail(f"'{self.keyword}' takes {what}")
        return self.words

    def check_all_read(self):
        unread = sorted(set(self.fields) - self._read)
        if unread:
            self.fail(f"'{self.keyword}' has no field '{unread[0]}'")


_REQUIRED = object()


class Recipe:
    """The statements of one file, with the colours and the model's name read out of them."""

    def __init__(self, path, statements):
        self.path = path
        self.statements = statements
        self.colours = {}
        self.name = None
        self.kind = None
        for st in statements:
            if st.keyword == "colour":
                role, value = st.bare(2, "a role and a colour, as in 'colour body #D9DFE7'")
                if not _COLOUR.match(value):
                    st.fail(f"'{value}' is no colour; write #RRGGBB")
                if role in self.colours:
                    st.fail(f"the colour '{role}' is given twice")
                self.colours[role] = tuple(int(value[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
            elif st.keyword == "name":
                (self.name,) = st.bare(1, "the model's name")
                if not _NAME.match(self.name):
                    st.fail(f"'{self.name}' is no model name")
            elif st.keyword == "kind":
                (self.kind,) = st.bare(1, "plane, missile or unit")
        if self.name is None:
            raise RecipeError(path, 1, "the recipe has no 'name' line")
        if self.kind is None:
            raise RecipeError(path, 1, "the recipe has no 'kind' line")

    def colour(self, st, role):
        if role not in self.colours:
            st.fail(f"no 'colour {role}' line comes before this")
        return self.colours[role]

    def each(self, keyword):
        return [st for st in self.statements if st.keyword == keyword]

    def check_statements(self, known):
        """Fails at the first statement that the model's kind does not know."""
        for st in self.statements:
            if st.keyword not in known and st.keyword not in ("colour", "name", "kind"):
                st.fail(f"unknown statement '{st.keyword}'")

    def check_fields(self):
        """Fails at the first field that the builder never read: one it does not know."""
        for st in self.statements:
            if st.keyword not in ("colour", "name", "kind"):
                st.check_all_read()


def read(path):
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except (OSError, UnicodeDecodeError) as error:
        raise RecipeError(path, 0, f"cannot be read ({error})")
    statements = []
    for number, raw in enumerate(text.splitlines(), start=1):
        line = _COMMENT.sub("", raw)
        tokens = line.split()
        if not tokens:
            continue
        keyword, words, fields = tokens[0], [], {}
        if not _NAME.match(keyword):
            raise RecipeError(path, number, f"'{keyword}' is no statement")
        for token in tokens[1:]:
            if "=" in token:
                key, _, value = token.partition("=")
                if not _NAME.match(key) or not value:
                    raise RecipeError(path, number, f"'{token}' is no field; write name=value")
                if key in fields:
                    raise RecipeError(path, number, f"the field '{key}' is given twice")
                fields[key] = value
            else:
                words.append(token)
        statements.append(Statement(path, number, keyword, words, fields))
    if not statements:
        raise RecipeError(path, 1, "the recipe is empty")
    return Recipe(path, statements)
