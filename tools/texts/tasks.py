"""The daily tasks dialog."""
TEXTS = {
    "task_title": ["Daily tasks", "Tâches du jour", "Tagesaufgaben", "Tareas diarias",
                   "Tarefas diárias", "デイリータスク", "Tugasan harian", "Tugas harian"],
}
