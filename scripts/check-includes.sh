#!/usr/bin/env bash
# Fails when a folder includes from one that stands after it in docs/architecture.md. The link graph alone
# would miss that wherever only a header is needed.
set -euo pipefail
cd "$(dirname "$0")/.."

# Folders joined by a comma may include each other.
order=(foundation geometry machining cam2d cam3d operations cad2d region_builder richtrace
    elements relief output toolpaths document nesting editing files simulation libraries
    forms scenegraph view app,commands/framework
    commands/{design,library,toolpath,model,job,file,simulate} program)

status=0
for i in "${!order[@]}"; do
    later=$(IFS='|' && echo "${order[*]:i+1}")
    [[ -n $later ]] || continue
    for folder in ${order[i]//,/ }; do
        if git grep -nE "#include \"(${later//,/|})/" -- {libs/kr/src,libs,src}"/$folder/"; then
            status=1
        fi
    done
done
((status == 0)) || echo "These includes point upward." >&2
exit "$status"
