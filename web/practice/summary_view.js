// The learner's result on the page, the view of summary.js: a section with
// what was practised, when, the count right at the first try, a field for
// the learner's name and a row per question (its step, the question, the
// answer given, the right one, the verdict; on a phone, a block per
// question, each value under its column's name: practice.css); Print the
// result, through the browser's print, which saves a PDF too, a line for
// the name on it; Save the result, a small file that keeps the name; and a
// saved result opened again, from the file field or dropped on its box,
// shown the same. Nothing leaves the learner's machine: the file is made in
// the page and read in the page.
//
// Its entry point is show(entries, title), at the end of a practice or a
// lesson, with the answers as the exercise hands them over (summary.js).
import { Summary, SummaryRefused, FILE_NAME, readSummaryFile, summaryFile } from "./summary.js";

const two = (n) => String(n).padStart(2, "0");
// The time as the page writes it, the same in every browser: 2027-01-03 16:20.
function timeWords(iso) {
  const t = new Date(iso);
  if (Number.isNaN(t.getTime())) return iso;
  return `${t.getFullYear()}-${two(t.getMonth() + 1)}-${two(t.getDate())} ${two(t.getHours())}:${two(t.getMinutes())}`;
}

function made(tag, text, parent) {
  const item = document.createElement(tag);
  if (text !== undefined) item.textContent = text;
  if (parent) parent.appendChild(item);
  return item;
}

// $: the page's elements by id.
export function summaryView({ $ }) {
  let fileLink = null;
  let shown = null;

  // The file behind Save the result, made again as the name changes.
  function keepFile() {
    if (fileLink) URL.revokeObjectURL(fileLink);
    fileLink = URL.createObjectURL(new Blob([summaryFile(shown)], { type: "application/json" }));
    Object.assign($("summary-save"), { href: fileLink, download: FILE_NAME });
  }

  // The result shown; opened by the learner, it takes the focus and the
  // view (at an exercise's end the focus stays on its score).
  function render(summary, said, opened) {
    shown = summary;
    $("summary-what").textContent = `${summary.title}, ended ${timeWords(summary.when)}.`;
    $("summary-score").textContent = summary.score;
    $("summary-name").value = summary.name;
    // Each cell carries its column's name, which a phone shows beside it.
    const labels = Array.from($("summary-table").tHead.rows[0].cells, (cell) => cell.textContent);
    const body = $("summary-table").tBodies[0];
    body.replaceChildren();
    for (const row of summary.rows()) {
      const line = made("tr", undefined, body);
      line.setAttribute("role", "row");
      const texts = [String(row.number), String(row.step), row.prompt, row.given, row.answer, row.verdict];
      texts.forEach((text, i) => {
        const cell = made(i === 0 ? "th" : "td", text, line);
        if (i === 0) cell.scope = "row";
        cell.setAttribute("role", i === 0 ? "rowheader" : "cell");
        cell.dataset.label = labels[i];
      });
      line.className = row.verdict === "Right at the first try" ? "right" : "wrong";
    }
    keepFile();
    $("summary-status").textContent = said;
    $("summary").hidden = false;
    if (!opened) return;
    $("summary-title").focus();
    $("summary").scrollIntoView({ block: "start" });
  }

  // A copy of the result for print, standing alone while it prints.
  function printResult() {
    removePrint();
    const view = made("section");
    view.id = "result-print";
    made("h1", $("summary-title").textContent, view);
    // A line to write the name on, or the name typed written on it.
    const name = made("p", "Name: ", view);
    name.className = "result-name";
    made("span", shown.name, name).className = "result-name-line";
    for (const id of ["summary-what", "summary-score"]) made("p", $(id).textContent, view);
    const table = $("summary-table").cloneNode(true);
    table.removeAttribute("id");
    view.appendChild(table);
    document.body.appendChild(view);
    document.documentElement.classList.add("printing-result");
    $("summary-status").textContent = "The result sent to print.";
    window.print();
  }

  function removePrint() {
    const view = $("result-print");
    if (view) view.remove();
    document.documentElement.classList.remove("printing-result");
  }

  async function open(file) {
    if (!file) return;
    try {
      render(readSummaryFile(await file.text()), `The result saved in ${file.name}, opened.`, true);
    } catch (error) {
      if (!(error instanceof SummaryRefused)) throw error;
      $("result-open-status").textContent = `${file.name} is not opened: ${error.message}`;
    }
  }

  $("summary-name").addEventListener("input", () => {
    shown.name = $("summary-name").value;
    keepFile();
  });
  $("summary-print").addEventListener("click", printResult);
  $("summary-close").addEventListener("click", () => {
    $("summary").hidden = true;
  });
  window.addEventListener("afterprint", removePrint);
  $("result-open").addEventListener("change", () => {
    open($("result-open").files[0]);
    $("result-open").value = "";
  });
  const box = $("result-drop");
  box.addEventListener("dragover", (event) => {
    event.preventDefault();
    box.classList.add("dropping");
  });
  box.addEventListener("dragleave", () => box.classList.remove("dropping"));
  box.addEventListener("drop", (event) => {
    event.preventDefault();
    box.classList.remove("dropping");
    open(event.dataTransfer.files[0]);
  });

  return {
    // The result of a practice or a lesson that has just ended.
    // The name typed for a result before stays for the next.
    show(entries, title) {
      render(new Summary({ title, entries, when: new Date().toISOString(), name: $("summary-name").value }),
             "Your result stands under the player: print it, or save it to open again.", false);
    },
  };
}
