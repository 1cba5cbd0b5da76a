#!/usr/bin/env bash
# scripts/check-architecture on a small tree of its own: five libraries in four layers, a
# window with its .ui, a dialog class. The tree as written passes; each case below breaks one
# rule and must fail with the message that names it.
# Usage: check_architecture_test.sh SCRIPT
set -uo pipefail
script=${1:?usage: check_architecture_test.sh SCRIPT}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fixture() {
  local d=$1
  mkdir -p "$d/build" "$d/src/core/include/core" "$d/src/core/src" "$d/src/model" "$d/src/viewer" \
    "$d/src/editor" "$d/src/app"
  printf '%s\t%s\t%s\t%s\n' \
    app EXECUTABLE app/ 'editor viewer' \
    core STATIC_LIBRARY core/ '' \
    editor STATIC_LIBRARY editor/ 'Qt6::Widgets model' \
    model STATIC_LIBRARY model/ 'Qt6::Core core' \
    viewer STATIC_LIBRARY viewer/ 'Qt6::Widgets model' > "$d/build/link-graph.txt"
  cat > "$d/doc.md" <<'EOF'
# Architecture

## Libraries and what they link

| library | folder | layer | links |
|---|---|---|---|
| `core` | `core/` | 1 core | — |
| `model` | `model/` | 2 Qt Core | `core`, `Qt6::Core` |
| `viewer` | `viewer/` | 4 window | `model`, `Qt6::Widgets` |
| `editor` | `editor/` | 4 window | `model`, `Qt6::Widgets` |
| `app` | `app/` | 5 app | `editor`, `viewer` |

## Open points

None.
EOF
  printf '#pragma once\nstruct Value {};\n' > "$d/src/core/include/core/value.h"
  printf '#include "core/value.h"\n' > "$d/src/core/src/value.cpp"
  printf '#pragma once\n#include "core/value.h"\nclass Model {};\n' > "$d/src/model/model.h"
  printf '#pragma once\n#include "model.h"\nclass Viewer : public QDialog {};\n' > "$d/src/viewer/viewer.h"
  printf '<ui version="4.0"/>\n' > "$d/src/viewer/viewer.ui"
  printf '#pragma once\nclass Editor : public QWidget {};\n' > "$d/src/editor/editor.h"
  printf '#include "editor.h"\n#include "model.h"\nEditor::Editor() : QWidget(nullptr, Qt::Window) {}\n' \
    > "$d/src/editor/editor.cpp"
  printf '#include "editor.h"\n#include "viewer.h"\n#include "core/value.h"\n' > "$d/src/app/main.cpp"
}

# Each case is three entries: its name, what is changed, a line the failure must print
# ("" for a pass).
cases=(
  "the tree as written" "" ""
  "a window reaches another by path" "echo '#include \"../viewer/viewer.h\"' >> src/editor/editor.cpp"
  'editor/editor.cpp: includes "../viewer/viewer.h" of viewer/'
  "a window reaches another by name" "echo '#include \"viewer.h\"' >> src/editor/editor.cpp"
  "includes across folders that the link graph does not allow"
  "the core reaches up to a model" "echo '#include \"model.h\"' >> src/core/src/value.cpp"
  'core/src/value.cpp: includes "model.h" of model/'
  "a window library relabelled shared" "sed -i 's/^| \`viewer\` | \`viewer\/\` | 4 window/| \`viewer\` | \`viewer\/\` | 3 shared Qt/' doc.md"
  "viewer/viewer.ui: viewer (3)"
  "a dialog class in a model library" "printf 'class Box : public QDialog {};\\n' > src/model/box.h" "model/box.h: model (2)"
  "a widget made a window in the core" "printf 'X::X() : QWidget(nullptr, Qt::Window) {}\\n' > src/core/src/x.cpp"
  "core/src/x.cpp: core (1)"
)

passed=0
failed=0
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  name=${cases[i]} change=${cases[i + 1]} expected=${cases[i + 2]}
  dir=$tmp/$passed-$failed
  fixture "$dir"
  (cd "$dir" && eval "$change")
  output=$(bash "$script" "$dir/build" "$dir/doc.md" "$dir/src" 2>&1)
  code=$?
  if [ -z "$expected" ]; then
    [ "$code" -eq 0 ] && ok=1 || ok=0
  else
    [ "$code" -eq 1 ] && grep -qF -- "$expected" <<<"$output" && ok=1 || ok=0
  fi
  if [ "$ok" = 1 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $name (exit $code)"
    sed 's/^/    /' <<<"$output"
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
